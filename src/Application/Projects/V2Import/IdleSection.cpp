/*
 * Turns the V2 idle control settings into V3 ones, and stops early if V2 has no idle valve. The
 * valve type is converted first, because the result decides at the end whether throttle limits are
 * derived. In between come the actuator variables, the afterstart ramp that V3 expects in place of
 * two single values, and the airflow tables. Ignition and airflow PID are left to the user.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

// Compared with the converted valve type. A V2 type of 6 passes through the conversion unchanged.
constexpr int kElectronicThrottle = 6;

/// V3 has no valve type for the V2 ones that only cut, and none from 10 up.
int convertValveType(eProjectImporterBase& io, int type)
{
    // Types 0 to 6 and 8 keep their number: 6 stays 6, while 7, 9 and 12 all become 0.
    if (type == 7 || type == 9)
        io.logWarning("Your idle control uses ignition / fuel cut. You need to set up cut in Idle Spark Fuel cut.\n");
    else if (type >= 10)
        io.logWarning("This idle valve type is not supported in V2 and V3!\n");
    else
        return type;
    // Only the unsupported types get here. The import goes on after that, with the valve type set
    // to 0.
    return 0;
}

void importActuator(eProjectImporterBase& io)
{
    io.copySameVariables({vars::idlePWMOutput, vars::idlePWMOutput2, vars::idleKeepSteperPowerdOverMAPValue,
                          vars::idleFrequency, vars::idleStepperNumSteps, vars::idleReverse, vars::idleValveMinDC,
                          vars::idleValveMaxDC, vars::idleCoolantFanCorr, vars::idleACRPMIncrease});
    // The one V2 flag feeds two V3 variables: this one and, through the list above, the one of its
    // own name.
    io.copyVariable(vars::idleInvertOutput, "idleReverse");
    io.copyScaledVariable(vars::idleOnIfTPSBelow, "idleOnIfTPSBelow", 0, 10);
    io.copyScaledVariable(vars::idleOffIfTPSOver, "idleOffIfTPSOver", 0, 10);
    io.copyVariable(vars::idleIncreaseTargetAboveVSS, "idleIncreaseAboveVSS");
    io.fillTableRow(tables::idleCrankingDC, tables::idleCrankingDC, io.v2("idleCrankingDC"));
    if (io.v2("idleCorrAnalogIn"))
        io.logWarning("Idle corr. analog input feature is not supported in V3!\n");
    if (io.v2("idleUseAsSecondaryThrottle"))
        io.logWarning("Use as secondary throttle option is not supported in V3\n");
}

/// V2 had one increase and its duration; V3 has a ramp over the running time.
void createAfterstartIncrease(eProjectImporterBase& io)
{
    const int increase = io.v2("idleAfterstartAdd");
    // The minimum keeps the time points below apart: 4 gives 1, 2, 4, whereas 0 would put all
    // three at 0.
    const int duration = std::max(io.v2("idleAfterstartDuration"), 4);
    io.logText("Afterstart target increase table created\n");
    if (eMemoryMapTblEntry* ramp = io.v3Table(tables::idleAfterstartRPMincrease)) {
        // At least 1, so that a table with a single column doesn't lead to a division by zero.
        const double steps = std::max(ramp->width - 1, 1);
        // Every row gets the same falling ramp. An increase of 200 over five columns gives 200,
        // 150, 100, 50, 0, with the 0.5 for rounding.
        for (int y = 0; y < ramp->height; ++y) {
            for (int x = 0; x < ramp->width; ++x)
                ramp->setCell(x, y, truncateToInt(increase * (1 - x / steps) + 0.5));
        }
    }
    if (eMemoryMapTblEntry* times = io.v3Table(tables::idleRPMIncreaseRuntimeBin)) {
        // Needs at least four cells, and leaves cell 0 alone. Multiplying before dividing makes
        // the last point hit the full duration: 10 gives 3, 6, 10.
        for (int x = 1; x <= 3; ++x)
            times->setCell(x, 0, x * duration / 3);
    }
}

} // namespace

void importIdle(eProjectImporterBase& io)
{
    io.logSection("Idle");
    if (!io.v2(vars::idleValveType)) {
        io.logText("Idle are not used in V2 project\n");
        return;
    }
    io.logText("Import idle settings\n");
    const int valveType = convertValveType(io, io.v2(vars::idleValveType));
    io.setTargetVariable(vars::idleValveType, valveType);
    importActuator(io);

    io.importSameTables({tables::idleRPM});
    createAfterstartIncrease(io);
    if (io.v2("idleEnableVirtualTarget")) {
        io.copyVariable(vars::idleRAMPDownOffset, "idleVirtualTargetMax");
        io.copyVariable(vars::idleRAMPDownDecayRate, "idleVirtualTargetRamp");
    }

    io.importSameSizeTable(tables::idleActiveAirflow, "idleDCREF");
    io.importSameTables({tables::cltBins8, tables::idleTargetBins, tables::idleDCVECorrection, tables::idleDCVERPM,
                         tables::idleDCBin, tables::idlePWMBattCorr, tables::idleDSGTorqueLosesBin});
    io.importSameTables({tables::idleDSGTorqueCorr}, kFrom100Percent);
    io.importCurve({"rpmBins", "idleRPMREF"}, {tables::idleRPMBins, tables::idleArmedAirFlow}, "Idle armed airflow");
    if (valveType == kElectronicThrottle) {
        io.logText("DBW min / max calculated \n");
        io.setTargetVariable(vars::idleDBWTargetMin, 10);
        // The maximum and the blend point get the same value: an idle range of 8 gives 40 for
        // both.
        io.copyScaledVariable(vars::idleDBWTargetMax, "etcIdleRange", 0, 5);
        io.copyScaledVariable(vars::idleDBWBlendPoint, "etcIdleRange", 0, 5);
    }
    io.logWarning(
        "Idle ignition settings are set to V3 default. Set up PID and review target ignition angle tables.\n");
    io.logWarning("Set up Idle airflow PID.\n");
}
