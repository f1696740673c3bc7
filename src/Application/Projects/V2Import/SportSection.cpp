/*
 * Carries the V2 sport settings over to the V3 model through the importer `io`, which reads V2
 * values, writes V3 ones and collects the log. `importSportFunctions` is the entry point: a
 * non-zero V2 input or enable value decides whether flat shift, rev matching and the pit limiter
 * are imported, while the shift light is copied unconditionally. Activation inputs are not carried
 * over; a warning asks the user to configure them instead.
 */
#include "Application/Definitions/Names.h"
#include "Application/Projects/V2Import/Sections.h"

#include <algorithm>

namespace {

void importFlatShift(eProjectImporterBase& io)
{
    io.logWarning("Please configure activation input for flat shift strategy.\n");
    io.copySameVariables({vars::flatShiftTPSLimit, vars::flatShiftCutOffRPM});
    io.copyVariable(vars::flatShiftFuelCorrection, "fsFuelEnrichment");
    io.copyVariable(vars::flatShiftIgnRetard, "fsIgnitionRetard");
    io.copyVariable(vars::flatShiftVssLimit, "flatShiftVssToActivate");
    io.copyVariable(vars::flatShiftCutPercent, "flatShiftCutSparkPercent");
    // V2 has separate switches for fuel and spark cut, V3 a single type: 1 for fuel, 0 otherwise.
    // Fuel wins when both are set, hence the warning, and 0 is also written when neither is.
    const bool cutsFuel = io.v2("flatShiftCutFuel") != 0;
    if (cutsFuel && io.v2("flatShiftCutSpark"))
        io.logWarning("Flat shift in V3 supports only spark or fuel cut. Fuel cut is set as a cut method.\n");
    io.setTargetVariable(vars::flatShiftCutType, cutsFuel);
    if (io.v2("flatShiftGearCutTime"))
        io.logWarning(
            "V3 firmware doesn't support gear cut time parameter in Flat shift.  Use Gear shift strategy instead.\n");
    io.logText("Flat shift imported\n");
}

void importRevMatching(eProjectImporterBase& io)
{
    io.logWarning("Please configure activation input for Rev matching strategy.\n");
    io.copySameVariables({vars::revMatchType, vars::revMatchTargetRPM, vars::revMatchMaxRPM,
                          vars::revMatchThrottleBlipRefLvl, vars::revMatchMaxBlipDuration, vars::revMatchMaxIgnRetard,
                          vars::revMatchMinGear, vars::revMatchMinVSS, vars::revMatchDelayToActivate,
                          vars::revMatchDelayToDeactivate, vars::revMatchFuelCorrection});
    io.logText("Rev matching imported\n");
}

void importPitLimiter(eProjectImporterBase& io)
{
    io.logWarning("Please configure activation input for Pit limit strategy.\n");
    if (io.v2("pitLimitSwitchInput"))
        io.logWarning("Please configure Speed limit switch input for Pit limit strategy.\n");
    // The single V2 speed is spread over a table row, because V3 keeps this target as a table over
    // `tcAdjustBins`.
    io.fillTableRow(tables::pitLimiterSpeedTarget, tables::tcAdjustBins, io.v2("pitSpeedLimit"));
    io.copyVariable(vars::pitLimitMinSpeed, "pitLimitSpeedActive");
    io.copySameVariables({vars::pitLimitMaxSpeed, vars::pitLimitIgnition});
    io.setTargetVariable(vars::pitLimitEnabled, 1);
    // V2 modes above 1 are folded into 1, so 2 becomes 1 while 0 and 1 stay as they are.
    io.setTargetVariable(vars::pitLimitTorqueReductionMode, std::min(io.v2(vars::pitLimitTorqueReductionMode), 1));
    // An opening of 100 leaves the throttle override untouched. With 60, the override is switched
    // on and the limit row is filled with 60.
    if (const int opening = io.v2("pitLimitETCMaxOpen"); opening != 100) {
        io.setTargetVariable(vars::pitLimiterOverrideDBW, 1);
        io.fillTableRow(tables::pitLimiterDBWLimit, tables::tcAdjustBins, opening);
    }
    io.importSameTables({tables::pitLimitTorqReduction, tables::pitLimitError});
    io.logText("Pit limiter imported\n");
}

} // namespace

void importSportFunctions(eProjectImporterBase& io)
{
    io.logSection("Sport functions");
    if (io.v2("flatShiftInput"))
        importFlatShift(io);
    if (io.v2("revMatchEnableInput"))
        importRevMatching(io);
    io.copySameVariables({vars::shiftLightOutput, vars::shiftLightInvertOutput, vars::shiftLightHysteresis,
                          vars::shiftLightGear1RPM, vars::shiftLightGear2RPM, vars::shiftLightGear3RPM,
                          vars::shiftLightGear4RPM, vars::shiftLightGear5RPM, vars::shiftLightGear6RPM});
    io.logText("Shift light imported\n");
    if (io.v2("ralEnable"))
        io.logWarning("Rolling start strategy in V3 differs from the V2 strategy and cannot be imported directly.\n");
    if (io.v2(vars::pitLimitEnabled))
        importPitLimiter(io);
}
