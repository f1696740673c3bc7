/*
 * Translates the class name in a block to the enum and knows which table shape each class fits.
 * One list serves the lookups by name and by value, so a class that is missing from it reads as
 * None by name and as two-axis by shape. The check against the table's number of rows builds on
 * both lookups, and the message to the user builds on that check.
 */
#include "Application/Tables/TableClass.h"

#include "Application/Definitions/TreeNode.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <algorithm>
#include <array>

namespace {

enum class eShape { OneAxis, TwoAxes, Transposable };

struct eClassInfo {
    const char* name;
    eTableClass tableClass;
    eShape shape = eShape::TwoAxes;
};

using enum eTableClass;

constexpr auto kClasses = std::to_array<eClassInfo>({
    {"eTable3DWithLoad", WithLoad, eShape::Transposable},
    {"eTable3DWithLoad8", WithLoad8, eShape::Transposable},
    {"eTableInjAngle", InjAngle, eShape::Transposable},
    {"eTable3DWithLoad8B", WithLoad8B},
    {"eTable3DWithLoadWarmup", WithLoadWarmup},
    {"eTable3DBoost", Boost},
    {"eTable3DWithLoadAFR", WithLoadAfr, eShape::Transposable},
    {"eTableETCOpening", EtcOpening},
    {"eTable3DPWM1", Pwm1},
    {"eTable3DPWM2", Pwm2},
    {"eTableCustomAirflowCorr", CustomAirflowCorr},
    {"eTable3DIgnition", Ignition, eShape::Transposable},
    {"eTable3DEngineTorque", EngineTorque, eShape::Transposable},
    {"eTableDSGReduction", DsgReduction},
    {"eTable3DCustomFuelCorr", CustomFuelCorr},
    {"eTable3DCustomIgnCorr", CustomIgnCorr},
    {"eLCTableWithLoad", LaunchWithLoad},
    {"eAccEnrichTable", AccEnrich},
    {"eTable3DDiffCtrl", DiffCtrl},
    {"eTable3DVVTi", Vvt, eShape::Transposable},
    {"eBoostTargetTable", BoostTarget},
    {"eUpshiftPreload", UpshiftPreload},
    {"eAccEnrichCorrectionTable", AccEnrichCorrection},
    {"eALSTable", AntiLag},
    {"eTable3DWithLoadFuelTrim", WithLoadFuelTrim},
    {"eEngineNoise", EngineNoise},
    {"eUpshiftTrqReduction", UpshiftTorqueReduction},
    {"eRotarySwitchTable", RotarySwitch, eShape::OneAxis},
    {"eCustomFreqTb", CustomFreq, eShape::OneAxis},
    {"eNitrousTable", Nitrous, eShape::OneAxis},
    {"eBoostDCCCor", BoostDcCorrection, eShape::OneAxis},
});

// None is not in the list and so counts as two-axis.
eShape shapeOf(eTableClass tableClass)
{
    const auto* const found = std::ranges::find(kClasses, tableClass, &eClassInfo::tableClass);
    return found != kClasses.end() ? found->shape : eShape::TwoAxes;
}

} // namespace

// The comparison is exact, including upper and lower case.
eTableClass tableClassNamed(const wxString& wndClass)
{
    const auto* const found =
        std::ranges::find_if(kClasses, [&](const eClassInfo& info) { return wndClass == info.name; });
    return found != kClasses.end() ? found->tableClass : None;
}

eTableClass tableClassOf(const eParamBlock& block, bool hasOneRow)
{
    const eTableClass named = tableClassNamed(block.wndClass);
    // Transposable counts as two-axis here. "eNitrousTable" is a one-axis class, so it gives
    // Nitrous for a table with one row and None for one with several. An unknown name gives None
    // either way.
    return (shapeOf(named) == eShape::OneAxis) == hasOneRow ? named : None;
}

void reportUnknownTableClass(const eParamBlock& block, bool hasOneRow)
{
    // None stands for an unknown name as well as for a known class on the wrong shape, and both
    // are reported. A block that carries the undefined class name stays silent.
    if (tableClassOf(block, hasOneRow) == None && block.wndClass != kUndefinedWindowClass)
        userPrompts().showMessage(
            {.text = formatText(eText::UnknownWindowClass, block.wndClass), .caption = getText(eText::LoadingXmlFile)});
}

bool followsLoadOnYAxis(eTableClass tableClass)
{
    return shapeOf(tableClass) == eShape::Transposable;
}
