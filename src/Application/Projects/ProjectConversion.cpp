/*
 * Carries project values from one firmware version to another by rules that are each tied to a
 * boundary version. A rule applies when the project and the current firmware lie on opposite sides
 * of its boundary, and an item without a rule passes unchanged. Values are converted one by one as
 * they are read, whereas fillNewItems works on the model and must run after its source items are
 * loaded.
 */
#include "Application/Projects/ProjectConversion.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"

#include <algorithm>

namespace {

using eChange = int (*)(int);

// With add<-100> a stored 112 becomes 12, and add<100> turns it back into 112. The sum is formed
// as a double so that it cannot overflow an int.
template <int Addend>
int add(int value)
{
    return truncateToInt(static_cast<double>(value) + Addend);
}

// Multiplies before dividing, so scale<1, 8> makes 2.5 of 20 before the result is truncated.
template <int Numerator, int Denominator = 1>
int scale(int value)
{
    return truncateToInt(static_cast<double>(value) * Numerator / Denominator);
}

// The shift rounds toward the lower number: 7 becomes 3 and -7 becomes -4, where a division by 2
// would give -3.
int halveDownward(int value)
{
    return value >> 1;
}

// Replaces a single key and passes others through: renumber<20, 30> turns 20 into 30 and leaves 21
// alone.
template <int Old, int New>
int renumber(int key)
{
    return key == Old ? New : key;
}

/// Values whose meaning changed with the firmware `boundary`.
struct eValueRule {
    // The first version with the new meaning. For 3017, a project of 3016 is converted on its way
    // to 3017, and one of 3017 is not.
    int boundary;
    eChange up;
    /// Null for a rule that converts only upward.
    eChange down;
    std::vector<std::string_view> names;

    bool covers(std::string_view name) const { return std::ranges::find(names, name) != names.end(); }
};

const std::vector<eValueRule>& tableRules()
{
    using namespace tables;
    // Static, because findRule returns pointers into the list.
    static const std::vector<eValueRule> rules{
        {3017,
         add<-100>,
         add<100>,
         {warmupTbl, warmupTbl2, customFuelCorrection, customFuelCorrection2, customFuelCorrection3, fuelIATCorr,
          egtFuelCorrection, baroCorrection, fuelTempCorr, overrunFuel2, overrunFuel}},
        {3018, add<-100>, add<100>, {idleDSGTorqueCorr}},
        {3019,
         add<-100>,
         add<100>,
         {TPSScaleTbl, dwellRPMCorr, dwellMAPCorr, boostCLTCorr, boostIATCorr, boostVSSCorrection, boostEGTCorrection,
          boostGearCorr, boostEthanoCorr, lcFuelEnrichment, accCLTFactor, timerFuelCorrection, timerBoostCorrection}},
        {3019,
         add<-100>,
         add<100>,
         {tcUserSlipDiff, tcDiffSlipGearMulitplier, tckPDiffGearScale, tckPDiffTpsScale, tcUserSlipPerc,
          tcPercSlipGearMulitplier, tckPPercGearScale, tckPPercTpsScale, tcGearPercent, tcAdjPosPercent,
          tcUserTorqRedScle}},
        {3023, add<-100>, nullptr, {shortTrimKPScale, shortTrimKIScale}},
        {3041,
         scale<2>,
         nullptr,
         {boostCLTLimit, boostOilTempLimit, boostIATLimit, boostVSSLimit, boostEGTLimit, boostGearLimit,
          boostEthanoLimit, boostTarget1, boostTarget2}},
        {3054, scale<5>, nullptr, {diffCtrlTPSBin}},
    };
    return rules;
}

const std::vector<eValueRule>& variableRules()
{
    using namespace vars;
    // No rule here has a way down, and convertVariable applies only `up`. A variable rule that
    // gains a `down` needs a matching branch there.
    static const std::vector<eValueRule> rules{
        {3023, scale<1, 8>, nullptr, {lambdaTrimKP, lambdaTrimKI}},
        {3024, add<-100>, nullptr, {revMatchFuelCorrection}},
        {3028,
         add<-100>,
         nullptr,
         {fuelTrim1, fuelTrim2, fuelTrim3, fuelTrim4, fuelTrim5, fuelTrim6, fuelTrim7, fuelTrim8}},
        {3045, halveDownward, nullptr, {tcMinRPM}},
        {3050, renumber<20, 30>, nullptr, {boostBlendTargetSource}},
    };
    return rules;
}

/// An item that came with the firmware `boundary`, and what an older project used in its place.
struct eFillRule {
    int boundary;
    void (*fill)(eMemoryMap& map, const eFillRule& rule);
    std::string_view target;
    std::string_view source;
};

// Copies raw cells without conversion, so both tables must store their values alike and the target
// must have room for the source's size. If either is missing, nothing is changed.
void copyTable(eMemoryMap& map, const eFillRule& rule)
{
    const eMemoryMapTblEntry* source = map.findTable(rule.source);
    eMemoryMapTblEntry* target = map.findTable(rule.target);
    if (!source || !target)
        return;
    for (int y = 0; y < source->height; ++y)
        for (int x = 0; x < source->width; ++x)
            target->setCell(x, y, source->getRawCell(x, y));
}

void spreadVariable(eMemoryMap& map, const eFillRule& rule)
{
    if (const eMemoryMapEntry* source = map.findVariable(rule.source))
        map.scaleTable(rule.target, 0, source->getValue());
}

// Takes its input from two flags of the map, so its rule names no source. Enabled with the ITB
// flag gives 3, enabled alone gives 1, and disabled gives 0 whatever the other flag says.
void deriveDbwMode(eMemoryMap& map, const eFillRule& rule)
{
    constexpr int kDisabled = 0;
    constexpr int kThrottleBody = 1;
    constexpr int kBmwItb = 3;
    const int enabledMode = map.legacyDbwBmwItb ? kBmwItb : kThrottleBody;
    map.setVariableValue(rule.target, map.legacyDbwEnable ? enabledMode : kDisabled);
}

// The rules run in this order. No source is the target of another rule, so none depends on an
// earlier one; a new rule that does must come after it.
constexpr eFillRule kFillRules[] = {
    {3026, copyTable, tables::vvtiRpmBins10_2, tables::vvtiRpmBins10},
    {3027, copyTable, tables::rpmBins2, tables::rpmBins},
    {3045, deriveDbwMode, vars::dbwMode, {}},
    {3050, spreadVariable, tables::idleDBWBlendPointTbl, vars::idleDBWBlendPoint},
    {3051, copyTable, tables::idleInactiveAirFlow, tables::idleArmedAirFlow},
};

/// No item has more than one rule.
const eValueRule* findRule(const std::vector<eValueRule>& rules, const eNameRef& name)
{
    // The first match wins, so a second rule for the same name would never be applied.
    const auto found = std::ranges::find_if(rules, [&](const eValueRule& rule) { return rule.covers(name.view()); });
    return found == rules.end() ? nullptr : &*found;
}

} // namespace

eProjectConversion::eProjectConversion(int projectVersion, int currentVersion)
    : m_projectVersion(projectVersion), m_currentVersion(currentVersion)
{
}

int eProjectConversion::convertVariable(const wxString& name, int value) const
{
    const eValueRule* rule = findRule(variableRules(), name);
    // A fuelTrim1 of 110 from a project of 3027 becomes 10 under 3028 or later.
    return rule && crossesUp(rule->boundary) ? rule->up(value) : value;
}

void eProjectConversion::convertCells(const wxString& name, std::vector<int>& cells) const
{
    const eValueRule* rule = findRule(tableRules(), name);
    // The versions cannot cross a boundary both ways, so at most one direction applies. Cells
    // whose rule has no way down keep their values in older firmware, which lacksWayDown reports.
    if (rule && crossesUp(rule->boundary))
        std::ranges::transform(cells, cells.begin(), rule->up);
    else if (rule && rule->down && crossesDown(rule->boundary))
        std::ranges::transform(cells, cells.begin(), rule->down);
}

void eProjectConversion::fillNewItems(eMemoryMap& map) const
{
    for (const eFillRule& rule : kFillRules) {
        // A project of 3026 opened under 3045 gets the items of 3027 and 3045, but not that of
        // 3026, which it already has.
        if (crossesUp(rule.boundary))
            rule.fill(map, rule);
    }
}

bool eProjectConversion::lacksWayDown(const wxString& name) const
{
    // The name may be a table's or a variable's, so both lists are asked. Going from 3041 to 3040,
    // boostTarget1 gives true; warmupTbl gives false across 3017, as its rule has a `down`.
    return std::ranges::any_of(
        std::array{findRule(tableRules(), name), findRule(variableRules(), name)},
        [this](const eValueRule* rule) { return rule && !rule->down && crossesDown(rule->boundary); });
}
