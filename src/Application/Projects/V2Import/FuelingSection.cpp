/*
 * Brings the V2 fuel settings into V3: general options, fuel cut, lambda guard, corrections, short
 * term trim, injectors, the main fuel tables and staged injection. One entry point runs the
 * helpers in turn and calls the optional ones only if their V2 switch is set. The helpers share
 * nothing but the importer, which reads V2 and writes V3. Settings that V3 arranges differently
 * are derived from V2 values, filled with fixed ones, or left to the user with a warning.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

// Runs for every project, as V2 has no switch that is asked here. The strategy is therefore
// switched on in V3 whatever the V2 project did, and the warning tells the user to check it.
void importOverrun(eProjectImporterBase& io)
{
    io.logWarning("Overrun is a separate strategy in V3. The strategy was set up based on V2 parameters but my work "
                  "different. Please verify.\n");
    io.setTargetVariable(vars::overrunEnable, 1);
    // Both pedal thresholds come from the one V2 throttle limit. The offset of 10 in the second
    // call puts the off threshold above the on threshold, so the two don't coincide.
    io.copyScaledVariable(vars::overrunPPSOn, "fuelCutTPSLimit", 0, 10);
    io.copyScaledVariable(vars::overrunPPSOff, "fuelCutTPSLimit", 10, 10);
    // Both rates are fixed starting values and don't depend on the V2 project.
    io.setTargetVariable(vars::overrunIgnEnterRate, 8);
    io.setTargetVariable(vars::overrunIgnExitRate, 8);
    io.copyVariable(vars::overrunRPMActive, "fuelCutAboveRPM");
    io.copyVariable(vars::overrunRPMInactive, "fuelResumeBelow");
    // Also a starting value: the row gets the same -10 throughout, with nothing read from V2.
    io.fillTableRow(tables::overrunIgnition, tables::overrunRPMBins, -10);
}

void importLambdaGuard(eProjectImporterBase& io)
{
    io.logText("Copy Lambda guard options\n");
    io.copySameVariables({vars::lgEnable, vars::lgMinClt, vars::lgMinRPM, vars::lgMaxRPM, vars::lgMinMAP,
                          vars::lgMaxMAP, vars::lgMinTPS, vars::lgMaxTPS, vars::lgGearCutDelay, vars::lgTransientDelay,
                          vars::lgFuelCutDelay, vars::lgMaxLambdaLean, vars::lgLeantime, vars::lgIgnitionRetard});
    // These two have other names in V2, so they can't join the list above.
    io.copyVariable(vars::lgFuelCorrection0Based, "lgFuelCorrection");
    io.copyVariable(vars::lgBoostCorr, "lgWGDCScale");
}

void importCorrections(eProjectImporterBase& io)
{
    if (io.v2(vars::enableEGTCorrection)) {
        io.logText("Copy EGT correction settings");
        io.copySameVariables({vars::enableEGTCorrection});
        // Goes through all the cylinders V3 can have, not just those of this engine. V2 names the
        // probe by injector, V3 by cylinder.
        for (int cylinder = 1; cylinder <= kMaxV3Cylinders; ++cylinder)
            io.copyVariable(numbered("cyl", cylinder, "EGTProbe"), numbered("inj", cylinder, "EGTProbe"));
        io.importCurve({"egtBins", "egtFuelCorrection"}, {tables::egtBins, tables::egtFuelCorrection}, "EGT corr table",
                       kFrom100Percent);
    }
    // From here on the corrections are imported without asking a switch, unlike the EGT correction
    // above.
    io.importCurve({"baroBins", "baroCorrection"}, {tables::baroBins, tables::baroCorrection}, "Baro corr.",
                   kFrom100Percent);
    io.importCurve({"iatBins", "fuelIATCorr"}, {tables::iatBins, tables::fuelIATCorr}, "IAT custom corr.",
                   kFrom100Percent);
    io.importCurve({"flexFuelTempBin", "flexFuelTempCorr"}, {tables::fuelTempBin, tables::fuelTempCorr},
                   "Fuel temp corr.", kFrom100Percent);
    io.logText("Copy Charge temp. table\n");
    io.importSameTables({tables::mapBinsAirCharge, tables::chargeTempTbl, tables::tpsBinsAirCharge});
}

void importShortTermTrim(eProjectImporterBase& io)
{
    io.logText("Copy short term correction settings\n");
    io.copySameVariables({vars::shortTermEnable, vars::shortTermMaxTPS, vars::shortTermMinClt, vars::shortTermMinRPM,
                          vars::shortTermMaxRPM, vars::shortTermMinMAP, vars::shortTermMaxMAP,
                          vars::shortTrimTransientDelay, vars::shortTermMaxLambda, vars::lambdaTrimIntegralLimitMin,
                          vars::lambdaTrimIntegralLimitMax});
    // V2 has one rich and one lean limit for all conditions, while V3 has a table over airflow.
    // Filling the row with the V2 value keeps the limit the same at every airflow.
    io.fillTableRow(tables::shortTermRichLimit, tables::airflowBins4, io.v2("shortTermRichLimit"));
    io.fillTableRow(tables::shortTermLeanLimit, tables::airflowBins4, io.v2("shortTermLeanLimit"));
    // The gains keep their names but not their scale, so they can't go through copySameVariables:
    // 80 in V2 becomes 10 in V3.
    io.copyScaledVariable(vars::lambdaTrimKP, "lambdaTrimKP", 0, 0.125F);
    io.copyScaledVariable(vars::lambdaTrimKI, "lambdaTrimKI", 0, 0.125F);
    io.importSameTables({tables::airflowBins4, tables::lambdaDelay});
    io.importSameTables({tables::shortTrimKPScale, tables::shortTrimKIScale}, kFrom100Percent);
}

void importInjectors(eProjectImporterBase& io)
{
    io.logText("Fuel trims copied\n");
    // Source and target share a name here too, but the value needs the kFrom100Percent offset.
    for (int cylinder = 1; cylinder <= kMaxV3Cylinders; ++cylinder)
        io.copyScaledVariable(numbered("fuelTrim", cylinder), numbered("fuelTrim", cylinder), kFrom100Percent, 1);
    // V2 has a single row over battery voltage. V3 adds fuel pressure as a second axis, over which
    // the row is spread.
    io.spreadRow("Injectors cal.", {"vbattVBins", "injOpeningTimeTbl"}, tables::injOpeningTimeTbl,
                 tables::effectiveFuelPressureBins);
    io.importSameTables({tables::mapBins8B, tables::tpsBins8B, tables::rpmBins8B, tables::injectionAngle});
    io.copySameVariables({vars::injAngleCtrl, vars::fireInjectorTwicePerCycle});

    io.logWarning("The outputs assignment assumes that injector for Cyl#1 is connected to Inj output #1, injector for "
                  "Cyl#2 is connected to Inj output #1 and so on. If your assignment is different please correct the "
                  "injectors phase configuration!\n");
    // Stops at the cylinders in use, unlike the trims above. Injector entry n gets output n, so a
    // four-cylinder engine has 1, 2, 3, 4 written, and any entries beyond keep their value.
    for (int cylinder = 1, count = countCylinders(io); cylinder <= count; ++cylinder)
        io.setTargetVariable(numbered("injCyl", cylinder), cylinder);
}

// The caller has already checked that staged injection is enabled, so the type is set to 1 without
// a further test.
void importStagedInjection(eProjectImporterBase& io)
{
    io.logText("Staged injection copied \n");
    io.setTargetVariable(vars::secInjType, 1);
    io.copyVariable(vars::secInjBank1, "stagedInjectionOutput");
    io.copyVariable(vars::secInjBank2, "stagedInjectionOutput2");
    io.copyVariable(vars::secInjMinInjTime, "stagedInjectionMinPW");
    io.copyVariable(vars::secInjMinRPM, "stagedInjectionMinRPM");
    io.copyVariable(vars::secInjInjectorsSize, "stagedInjectionInjSize");
    if (io.v2("stagedInjectionForceMAP"))
        io.logWarning("Stage injection Force MAP as load is not supported!\n");
    io.importSameTables({tables::stagedInjSplit, tables::stagedInjectorsCal});
}

} // namespace

void importFueling(eProjectImporterBase& io)
{
    io.logSection("Fueling");
    io.logText("Copy general options\n");
    io.copySameVariables({vars::engineDisplacement, vars::fuelingType, vars::alphaNUseMAPForAFR, vars::injectorsSize,
                          vars::enableBaro, vars::rpmLimit});
    io.logText("Copy fuel cut options\n");
    io.copySameVariables({vars::fuelCutAbovePressure, vars::fuelCutAbovePressureDelay});
    // Follows the fuel cut options and, unlike the lambda guard and the short term trim, isn't
    // tied to a V2 switch.
    importOverrun(io);
    if (io.v2("enablePerInjectorFuelCut"))
        io.logWarning("Per injection fuel cut must be set in Ignition Rev limiters options.\n");
    if (io.v2(vars::lgEnable))
        importLambdaGuard(io);
    io.logWarning("Acceleration enrichment strategy has changed and must be set up manually!.\n");
    importCorrections(io);
    if (io.v2(vars::shortTermEnable))
        importShortTermTrim(io);
    importInjectors(io);

    io.importSameTables({tables::tpsBinsL8, tables::mapBinsL8, tables::rpmBins10, tables::lambdaTable,
                         tables::lambdaTable2, tables::mapBins, tables::rpmBins});
    // V3 has a second RPM axis of its own name. It is filled from the same V2 rpmBins that rpmBins
    // above is taken from.
    io.importSameSizeTable(tables::rpmBins2, "rpmBins");
    io.importSameTables({tables::tpsBins, tables::veTable, tables::veTable2});
    if (io.v2("scndFREnable"))
        io.logWarning("Second fuel rail strategy is not supported!\n");
    io.importSameTables({tables::tpsBins8, tables::mapBins8, tables::rpmBins8});
    // Without this switch the V3 staged injection type isn't written at all.
    if (io.v2("stagedInjectionEnabled"))
        importStagedInjection(io);
}
