/*
 * Answers which ECUs a tree node is meant for and which variables can form the axes of a table
 * window. The feature checks pass the node's own masks and flags on to the ECU link and the model
 * check. The axis queries share one function, which looks up the window class in a fixed table and
 * falls back on the axis that the model gives the table.
 */
#include "Application/Definitions/TreeNode.h"

#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/AppIdentity.h"
#include "Common/Text.h"

#include <array>

namespace {

using eAxisNames = std::array<std::string_view, 3>;

/// The axes among which a window class chooses. An axis without names is the table's own.
struct eClassAxes {
    const char* wndClass;
    eAxisNames x;
    eAxisNames y = {};
    /// When not empty, other tables of the class keep their own axes.
    std::string_view onlyTable = {};
};

constexpr eAxisNames kLoad{"tpsBins", "mapBins", "mapBinsL8"};
// The third name stays empty, and `axisVariables` skips it.
constexpr eAxisNames kLoad8{"tpsBins8B", "mapBins8B"};
constexpr eAxisNames kWarmup{"tpsBinsWarmup", "mapBinsWarmup"};
constexpr eAxisNames kEtcOpening{"etcOpeningMAPBins", "etcOpeningRPMBins"};

// These names are shown in help pages; nothing is looked up by them.
constexpr std::array kClassAxes{
    eClassAxes{"eTable3DWithLoad", kLoad},
    eClassAxes{"eTable3DWithLoadAFR", kLoad},
    eClassAxes{"eTable3DWithLoad8", kLoad8},
    eClassAxes{"eTableInjAngle", kLoad8},
    eClassAxes{"eTable3DWithLoad8B", kLoad8},
    eClassAxes{"eTable3DWithLoadWarmup", kWarmup, kWarmup},
    eClassAxes{"eTable3DBoost", {"mapBoostBins", "tpsBoostBins", "targetBoostBins"}},
    eClassAxes{"eTableETCOpening", kEtcOpening, kEtcOpening},
    eClassAxes{"eTable3DPWM1", {"pwmTableXAxisType"}},
    eClassAxes{"eTable3DPWM2", {"pwm2TableXAxisType"}},
    eClassAxes{"eTable3DIgnition", {"tpsBins", "mapBins"}},
    eClassAxes{"eTable3DEngineTorque", {"tpsBins8", "eTqMapBins8"}, {}, "engineTorqueNm"},
    eClassAxes{"eTable3DCustomFuelCorr", {"fuelCustomCorrXAxisType"}},
    eClassAxes{"eTable3DCustomIgnCorr", {"ignCustomCorrXAxisType"}},
    eClassAxes{"eLCTableWithLoad", {"MAP", "TPS"}},
};

// The two member pointers select X or Y, both in the class table and in the model's table entry,
// so one search serves both axes.
std::vector<wxString> axisVariables(const eParamBlock& block, const eMemoryMap& model, eAxisNames eClassAxes::*choices,
                                    wxString eMemoryMapTblEntry::*ownAxis)
{
    std::vector<wxString> names;
    for (const eClassAxes& axes : kClassAxes) {
        // For "eTable3DEngineTorque", the variable "engineTorqueNm" gets "tpsBins8" and
        // "eTqMapBins8"; any other variable skips the row and gets its own `xBins`.
        if (block.wndClass != axes.wndClass || (!axes.onlyTable.empty() && block.variable != fromUtf8(axes.onlyTable)))
            continue;
        for (const std::string_view name : axes.*choices) {
            if (!name.empty())
                names.push_back(fromUtf8(name));
        }
    }
    const eMemoryMapTblEntry* table = model.findTable(block.variable);
    // Also reached when the class is listed but has no names for this axis: "eTable3DWithLoad"
    // offers three X variables, yet its Y axis is the table's `yBins`. A variable that is no table
    // of the model then gives an empty list.
    if (names.empty() && table)
        names.push_back(table->*ownAxis);
    return names;
}

} // namespace

bool eFeature::matchesEcuFeatures() const
{
    return ecuLink().checkFeatureFlags(featureExcl, featureIncl);
}

bool eFeature::existsOnRunningModel() const
{
    // The `::` is needed, because the member of the same name hides the free function.
    return ::existsOnRunningModel(glornOnly, fernlowOnly);
}

std::vector<wxString> eParamBlock::getXAxisVariables(const eMemoryMap& model) const
{
    return axisVariables(*this, model, &eClassAxes::x, &eMemoryMapTblEntry::xBins);
}

std::vector<wxString> eParamBlock::getYAxisVariables(const eMemoryMap& model) const
{
    // Only the warmup and ETC opening classes list names for Y; the others get `yBins`.
    return axisVariables(*this, model, &eClassAxes::y, &eMemoryMapTblEntry::yBins);
}
