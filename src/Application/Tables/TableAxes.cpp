/*
 * Works out which bins tables run along a table's x and y, and which caption, channel and limits
 * those bins get. Both answers come from rule lists that pair a table class with a condition on
 * the model's variables, where the first match in list order wins. The two entry points wrap
 * model, block and table entry in one subject and send it through the same lookup, so the bins
 * that get described are the bins in use. Nothing is cached: after a variable changes, the axes
 * have to be asked for again.
 */
#include "Application/Tables/TableAxes.h"

#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/AxisSources.h"
#include "Application/Tables/TableClass.h"
#include "Common/Numbers.h"
#include "Common/Text.h"

#include <array>

namespace {

using enum eTableClass;

/// A table's block, seen in one model. A variable that the model lacks reads as 0.
struct eSubject {
    const eMemoryMap& model;
    const eParamBlock& block;
    const eMemoryMapTblEntry& table;
    // The initializer reads `block` and `table`, so it must stay declared after them. A class that
    // does not fit the table's shape becomes None, which no rule names, so such a table keeps the
    // bins of its own entry.
    eTableClass tableClass = tableClassOf(block, table.height == 1);
};

using eCondition = bool (*)(const eSubject&);

bool always(const eSubject& /*subject*/)
{
    return true;
}

// The name is a template argument, so each condition is a plain function pointer and the rule
// lists can be constexpr. Since a missing variable reads as 0, `is<v, 0>` also holds for a model
// without it.
template <const std::string_view& variable, int... values>
bool is(const eSubject& subject)
{
    const int value = subject.model.getVariableValue(variable);
    return ((value == values) || ...);
}

// Every value but 0 counts as on, so 2 is on just as 1 is.
template <const std::string_view& variable>
bool isOn(const eSubject& subject)
{
    return !is<variable, 0>(subject);
}

// Separates a variable that holds 0 from one that the model lacks, which a read of the value
// cannot. Placed after an `isOn` rule for the same variable, it means "present and 0".
template <const std::string_view& variable>
bool exists(const eSubject& subject)
{
    return subject.model.findVariable(variable) != nullptr;
}

template <const std::string_view&... names>
bool shows(const eSubject& subject)
{
    return ((subject.table.name == fromUtf8(names)) || ...);
}

template <eCondition... conditions>
bool all(const eSubject& subject)
{
    return (conditions(subject) && ...);
}

// Both the variable and the bins table must be there. Otherwise the lambda table falls through to
// the bins without L8.
bool hasLambdaBins(const eSubject& subject)
{
    return exists<vars::alphaNUseMAPForAFR>(subject) && subject.model.findTable(tables::mapBinsL8);
}

bool isStage1(const eSubject& subject)
{
    return subject.block.wndParam1 == "stage1";
}

// Any `wndParam1` other than "stage1" reads the type of stage 2.
int nitrousType(const eSubject& subject)
{
    return subject.model.getVariableValue(isStage1(subject) ? vars::nitrousS1Type : vars::nitrousS2Type);
}

template <int... types>
bool nitrousTypeIs(const eSubject& subject)
{
    return ((nitrousType(subject) == types) || ...);
}

constexpr eCondition kFuelsByMap = is<vars::fuelingType, 0>;
constexpr eCondition kFuelsByTps = isOn<vars::fuelingType>;
// The lambda table leaves MAP only if fuelling does too and the variable does not hold it back.
// With fuelingType 1 and alphaNUseMAPForAFR 1, fuel runs over TPS and lambda over MAP.
constexpr eCondition kLambdaByTps = all<kFuelsByTps, is<vars::alphaNUseMAPForAFR, 0>>;
constexpr eCondition kTorqueTable = shows<tables::engineTorqueNm>;
constexpr eCondition kReductionTable = shows<tables::dsgTorqueReductionIgn, tables::dsgCutReduction>;
constexpr eCondition kCombinedLoad = isOn<vars::dsgUseCombinedLoad>;

/// Of a class's rules in one list, the first whose condition holds applies.
template <class Result>
struct eRule {
    eTableClass tableClass;
    eCondition holds;
    Result result;
};

// Null means that no rule applies and the caller keeps what it had. The result points into the
// list itself, so the lists must outlive it, as the namespace-level constants do. A rule with
// `always` ends its class: a later rule for that class would never be reached.
template <class Result, std::size_t count>
const Result* choose(const std::array<eRule<Result>, count>& rules, const eSubject& subject)
{
    for (const eRule<Result>& rule : rules) {
        if (rule.tableClass == subject.tableClass && rule.holds(subject))
            return &rule.result;
    }
    return nullptr;
}

// Special cases stand before general ones. For WithLoadAfr with fuelingType 1 and
// alphaNUseMAPForAFR 0, the result is tpsBinsL8 if the L8 bins exist and tpsBins if not. Ignition
// takes TPS for types 1 and 2 only, whereas WithLoad takes it for every type but 0. An
// EngineTorque table other than engineTorqueNm matches nothing and keeps its own bins.
constexpr auto kXBins = std::to_array<eRule<std::string_view>>({
    {Ignition, is<vars::fuelingType, 1, 2>, tables::tpsBins},
    {Ignition, always, tables::mapBins},
    {WithLoad, kFuelsByMap, tables::mapBins},
    {WithLoad, always, tables::tpsBins},
    {WithLoadAfr, all<hasLambdaBins, kLambdaByTps>, tables::tpsBinsL8},
    {WithLoadAfr, hasLambdaBins, tables::mapBinsL8},
    {WithLoadAfr, kLambdaByTps, tables::tpsBins},
    {WithLoadAfr, always, tables::mapBins},
    {InjAngle, kFuelsByMap, tables::mapBins8B},
    {InjAngle, always, tables::tpsBins8B},
    {WithLoad8B, kFuelsByMap, tables::mapBins8B},
    {WithLoad8B, always, tables::tpsBins8B},
    {WithLoad8, kFuelsByMap, tables::mapBins8},
    {WithLoad8, always, tables::tpsBins8},
    {Boost, is<vars::enableMAPControlBoost, 1>, tables::mapBoostBins},
    {Boost, is<vars::enableMAPControlBoost, 2>, tables::targetBoostBins},
    {Boost, always, tables::tpsBoostBins},
    {EngineTorque, all<kTorqueTable, kCombinedLoad>, tables::dsgCombinedLoadBin},
    {EngineTorque, all<kTorqueTable, kFuelsByTps>, tables::tpsBinsDSG},
    {EngineTorque, kTorqueTable, tables::eTqMapBins8},
    {Vvt, kFuelsByMap, tables::vvtiMapBins10},
    {Vvt, always, tables::vvtiTPSBins10},
});

// For EtcOpening a variable that is on gives the MAP bins, one that is 0 the RPM bins, and a model
// without it matches no rule, which leaves the y bins of the table's entry.
constexpr auto kYBins = std::to_array<eRule<std::string_view>>({
    {WithLoadWarmup, kFuelsByMap, tables::mapBinsWarmup},
    {WithLoadWarmup, always, tables::tpsBinsWarmup},
    {EtcOpening, isOn<vars::dbwUseMAPAsYAxis>, tables::dbwMAPBins},
    {EtcOpening, exists<vars::dbwUseMAPAsYAxis>, tables::dbwRPMBins},
});

constexpr eAxisDescription kTps{"TPS", channels::TPS, "%", 0, 100};
// The limits grow with the scale: 0 to 200 at a scale of 2 spans the same range as 0 to 100
// without one.
constexpr eAxisDescription kTpsInHalves{"TPS", channels::TPS, "%", 0, 200, 2};
constexpr eAxisDescription kTpsRate{"TPS rate", channels::TPSRate, "%/s", -2000, 2000};
constexpr eAxisDescription kMapTo600{"MAP", channels::MAP, "kPa", 0, 600};
constexpr eAxisDescription kMap{"MAP", channels::MAP, "kPa", 0, 800};

// Each class listed here ends with `always`, so its x bins are described whatever the variables
// hold. A class belongs either in the description lists or in `kSourceVariables`, because a
// description takes precedence over a source.
constexpr auto kXDescriptions = std::to_array<eRule<eAxisDescription>>({
    {AccEnrichCorrection, is<vars::accEnrichCorXAxisT, 0>, kTps},
    {AccEnrichCorrection, always, kMapTo600},
    {AntiLag, is<vars::alsUsePPSAsXAxis, 0>, kTpsInHalves},
    {AntiLag, always, {"PPS", channels::PPS, "%", 0, 200, 2}},
    {WithLoadFuelTrim, kFuelsByMap, kMap},
    {WithLoadFuelTrim, always, kTpsInHalves},
    {BoostTarget, is<vars::boostXAxis, 1>, {"PPS", channels::PPS, "%", 0, 100}},
    {BoostTarget, always, kTps},
    {DiffCtrl, is<vars::diffControlXAxis, 0>, {"VSS", channels::vssSpeed, "km/h", 0, 400}},
    {DiffCtrl, always, {"Boost", channels::Boost, "kPa g", 0, 400}},
    {LaunchWithLoad, is<vars::lcLoadAxisType, 1>, kMap},
    {LaunchWithLoad, always, kTps},
    {Nitrous, nitrousTypeIs<0, 2>, {"Engine RPM", channels::RPM, "RPM", 0, 15000}},
    {Nitrous, always, {"DC", channels::nitrousStage1DC, "%", 0, 100}},
});

// The three EtcOpening conditions overlap, so their order decides: 1 gives MAP, another value such
// as 2 gives prethrottle boost, and 0 gives RPM. With `exists` first, all of them would read as
// RPM.
constexpr auto kYDescriptions = std::to_array<eRule<eAxisDescription>>({
    {AccEnrichCorrection, is<vars::accEnrichCorYAxisT, 0>, {"RPM", channels::RPM, "RPM", 0, 20000}},
    {AccEnrichCorrection, always, kTpsRate},
    {UpshiftPreload, is<vars::psPreloadYAxis, 0>, kTps},
    {UpshiftPreload, always, kMapTo600},
    {EtcOpening, is<vars::dbwUseMAPAsYAxis, 1>, kMap},
    {EtcOpening,
     isOn<vars::dbwUseMAPAsYAxis>,
     {"Prethrottle boost", channels::preThrottleBoostPressure, "kPa g", 0, 800}},
    {EtcOpening, exists<vars::dbwUseMAPAsYAxis>, {"Engine RPM", channels::RPM, "RPM", 0, 20000}},
    {EngineNoise, isOn<vars::knockNoiseUseTPS>, kTpsInHalves},
    {EngineNoise, exists<vars::knockNoiseUseTPS>, kMap},
    {UpshiftTorqueReduction, isOn<vars::gearCutUseTPS>, kTpsInHalves},
    {UpshiftTorqueReduction, exists<vars::gearCutUseTPS>, kMap},
    {DsgReduction, all<kReductionTable, kCombinedLoad>, {"Combined load", channels::dsgLoad, "%", 0, 200, 2}},
    {DsgReduction, all<kReductionTable, kFuelsByTps>, kTpsInHalves},
    {DsgReduction, kReductionTable, kMap},
    {DiffCtrl, is<vars::diffControlYAxis, 0>, {"TPS", channels::TPS, "%", 0, 1000, 10}},
    {DiffCtrl, always, {"TC slip", channels::tcSlip, "%", 0, 500, 10}},
    {AccEnrich, is<vars::accEnrichType, 2>, {"MAP sensor rate", channels::mapSensorRate, "kPa/s", -2000, 2000}},
    {AccEnrich, always, kTpsRate},
});

/// The variables that hold an axis-source number.
struct eSourceVariables {
    std::string_view x;
    // Stays empty for classes with one axis, and an empty name leaves the bins undescribed.
    std::string_view y = {};
};

// The rules for the second and third tables must come before the `always` of their class, or those
// tables would read the axis variables of the first.
constexpr auto kSourceVariables = std::to_array<eRule<eSourceVariables>>({
    {CustomIgnCorr,
     shows<tables::customIgnitionCorrection2>,
     {vars::ignCustomCorrXAxisType2, vars::ignCustomCorrYAxisType2}},
    {CustomIgnCorr,
     shows<tables::customIgnitionCorrection3>,
     {vars::ignCustomCorrXAxisType3, vars::ignCustomCorrYAxisType3}},
    {CustomIgnCorr, always, {vars::ignCustomCorrXAxisType, vars::ignCustomCorrYAxisType}},
    {CustomFuelCorr,
     shows<tables::customFuelCorrection2>,
     {vars::fuelCustomCorrXAxisType2, vars::fuelCustomCorrYAxisType2}},
    {CustomFuelCorr,
     shows<tables::customFuelCorrection3>,
     {vars::fuelCustomCorrXAxisType3, vars::fuelCustomCorrYAxisType3}},
    {CustomFuelCorr, always, {vars::fuelCustomCorrXAxisType, vars::fuelCustomCorrYAxisType}},
    {CustomAirflowCorr, always, {vars::idleDCCorrXAxisType, vars::idleDCCorrYAxisType}},
    {Pwm1, always, {vars::pwmTableXAxisType, vars::pwmTableYAxisType}},
    {Pwm2, always, {vars::pwm2TableXAxisType, vars::pwm2TableYAxisType}},
    {CustomFreq, always, {vars::freqTableAxis}},
    {BoostDcCorrection, always, {vars::boostDCCCXAxis}},
});

// These two describe the cells of a table and not an axis, so the channel is empty.
constexpr eAxisDescription kNitrousCorrection{"Nitrous fuel correction", {}, "%", -50, 100};
constexpr eAxisDescription kNitrousDose{"Nitrous fuel dose", {}, "g/min", -2500, 2500};

/// A load table may name its own pair of load axes.
bool namesItsLoadAxes(const eSubject& subject)
{
    // Both names are required because the fuelling type decides which one is used. A block with
    // only one of them is handled by the rules.
    return (subject.tableClass == WithLoad || subject.tableClass == WithLoadAfr) && !subject.block.wndParam1.empty() &&
           !subject.block.wndParam2.empty();
}

eTableAxes axesOf(const eSubject& subject)
{
    eTableAxes axes{subject.table.xBins, subject.table.yBins};
    // The block's own pair goes before the rules: the first name when fuelingType is 0, the second
    // for any other value. alphaNUseMAPForAFR has no say here, even for a lambda table.
    if (namesItsLoadAxes(subject))
        axes.xBins = kFuelsByMap(subject) ? subject.block.wndParam1 : subject.block.wndParam2;
    else if (const std::string_view* name = choose(kXBins, subject))
        axes.xBins = fromUtf8(*name);
    // The y axis is looked up independently, so it may change while x stays at the entry's bins.
    if (const std::string_view* name = choose(kYBins, subject))
        axes.yBins = fromUtf8(*name);
    return axes;
}

} // namespace

eTableAxes tableAxes(const eMemoryMap& model, const eParamBlock& block)
{
    const eMemoryMapTblEntry* table = model.findTable(block.variable);
    // A block that names no table of the model gives two empty names.
    return table ? axesOf({model, block, *table}) : eTableAxes{};
}

void describeAxes(eMemoryMap& model, const eParamBlock& block)
{
    eMemoryMapTblEntry* table = model.findTable(block.variable);
    if (!table)
        return;
    const eSubject subject{model, block, *table};
    const eTableAxes axes = axesOf(subject);
    const eSourceVariables* chosen = choose(kSourceVariables, subject);
    const eSourceVariables sources = chosen ? *chosen : eSourceVariables{};

    // A fixed description comes first, and the source variable is read only when there is none.
    // Bins that the model lacks are skipped, and bins with neither description nor source stay as
    // they were.
    const auto describe = [&model](const wxString& name, const eAxisDescription* description, std::string_view source) {
        eMemoryMapTblEntry* bins = model.findTable(name);
        if (bins && description)
            describeAxisEntry(*bins, *description);
        else if (bins && !source.empty())
            describeTableAxisSource(*bins, model.getVariableValue(source));
    };
    describe(axes.xBins, choose(kXDescriptions, subject), sources.x);
    describe(axes.yBins, choose(kYDescriptions, subject), sources.y);

    // Types 0 and 1 hold a correction, other types a dose. This split is separate from the axis
    // rule, which gives RPM for 0 and 2: type 1 is a correction over DC, type 2 a dose over RPM.
    if (subject.tableClass == Nitrous && block.wndParam2 == "fuel")
        describeAxisEntry(*table, nitrousTypeIs<0, 1>(subject) ? kNitrousCorrection : kNitrousDose);
}

wxString rotarySwitchChannel(const eMemoryMap& model, const eParamBlock& block)
{
    struct eSwitchFamily {
        const char* prefix;
        int first;
        int last;
    };
    constexpr std::array kFamilies{eSwitchFamily{"rotarySwitch", 1, 9}, eSwitchFamily{"rotarySwitchCAN", 10, 19},
                                   eSwitchFamily{"rotarySwitchBT", 20, 29}};

    // The parameter is either the input number itself or the name of a variable that holds it.
    // Text that parses as a number wins.
    const int input = parseInt(block.wndParam1).value_or(model.getVariableValue(block.wndParam1));
    // Input 0 has a channel of its own, unlike a number outside all the families, which gives an
    // empty name.
    if (input == 0)
        return fromUtf8(channels::zero);
    // Numbering restarts at 1 in each family, so input 12 gives "rotarySwitchCAN3" and input 20
    // gives "rotarySwitchBT1". The ranges must not overlap, as the first that fits is taken.
    for (const eSwitchFamily& family : kFamilies) {
        if (input >= family.first && input <= family.last)
            return wxString(family.prefix) << input - family.first + 1;
    }
    return {};
}
