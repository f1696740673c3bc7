/*
 * Converts the V2 cranking, priming, warmup and afterstart settings to their V3 form. Plain
 * variables are copied first, then the curves over coolant temperature, and the afterstart tables
 * come last. Several curves share one set of V3 bins, and importing one can move the bins under
 * another, so the earlier curve is fitted again afterwards. That makes the order of the calls
 * matter.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

/// Row 0 of the table holds the V2 curve over coolant temperature. V3 lets it fade with the running time instead.
void convertAseTable(eProjectImporterBase& io, std::string_view name)
{
    // All three tables are needed. If one is missing, nothing is changed.
    eMemoryMapTblEntry* table = io.v3Table(name);
    eMemoryMapTblEntry* times = io.v3Table(tables::aseRuntimeBin);
    const eMemoryMapTblEntry* temperatures = io.v3Table(tables::aseCltBins);
    if (!table || !times || !temperatures)
        return;

    // Integer division: a V2 value of 160 gives 160 / 16 + 1 = 11, while 2000 would give 126 and
    // is held at 65.
    const int duration = std::min(io.v2("aseDuration") / 16 + 1, 65);
    // Cell 0 keeps its value. With a duration of 11 the next cells become 5, 11, 16, 21 and so on,
    // in steps of 5 from the third on.
    times->setCell(1, 0, duration / 2);
    for (int x = 2; x < times->width; ++x)
        times->setCell(x, 0, duration + 5 * (x - 2));

    // Copied out first, because the loop below overwrites row 0 while the later rows still need
    // its values.
    std::vector<int> curve;
    for (int index = 0; index < temperatures->width; ++index)
        curve.push_back(table->getRawCell(index));
    // Each temperature gets its own row, so the table needs as many rows as there are temperature
    // bins. A curve value of 30 becomes 30, 15, 0, 0 and so on.
    for (int y = 0; y < temperatures->width; ++y) {
        for (int x = 0; x < table->width; ++x)
            table->setCell(x, y, x < 2 ? curve[y] / (x + 1) : 0);
    }
}

void importAfterstart(eProjectImporterBase& io)
{
    io.importCurve({"cltBins", "aseTbl"}, {tables::aseCltBins, tables::aseTbl}, "ASE table 1", kFrom100Percent);
    io.importCurve({"cltBins", "aseTbl2"}, {tables::aseCltBins, tables::aseTbl2}, "ASE table 2", kFrom100Percent);
    // Both share their bins, which the second has just chosen anew.
    io.fitCurveToBins({"cltBins", "aseTbl"}, {tables::aseCltBins, tables::aseTbl}, kFrom100Percent);
    // Convert only when both curves have their final bins: the steps above work on a single row,
    // which this replaces with a whole table.
    convertAseTable(io, tables::aseTbl);
    convertAseTable(io, tables::aseTbl2);
    io.logWarning("ASE strategy has changed. Check the ASE 1 and ASE 2 tables.\n");

    if (io.v2(vars::afterstartEnableIgnLock)) {
        io.logText("Copy afterstart ignition lock\n");
        io.copySameVariables(
            {vars::afterstartEnableIgnLock, vars::afterstartIgnitionLockAngle, vars::afterstartIgnRestoreRate});
        io.copyScaledVariable(vars::afterstartIgnitionLockTime, "afterstartIgnitionLockTime", 0, 1.25F);
    }
}

} // namespace

void importEngineStart(eProjectImporterBase& io)
{
    io.logSection("Engine start");
    io.copySameVariables(
        {vars::crankingThreshold, vars::engineStallRevs, vars::crankingIgnAnlge, vars::disSparkWhenCrankDelay});
    io.logText("Copy engine start parameters\n");
    if (io.v2("batchInjectors"))
        io.logWarning("In V3, there is no option to batch all injectors during cranking.\n");

    // Tested twice: once to import the curve and once to fit it again after the start delay.
    const bool hasPrimePulse = io.v2("enablePrimePulse") != 0;
    if (hasPrimePulse)
        io.importCurve({"cltBins", "primePulseTable"}, {tables::cltBinsCranking, tables::primePulseTable},
                       "Prime pulse", 0, true);
    io.importCurve({"cltBins", "engineStartDelay"}, {tables::cltBinsCranking, tables::engineStartDelay}, "Start delay",
                   0, true);
    if (hasPrimePulse) // the start delay has moved the bins that they share
        io.fitCurveToBins({"cltBins", "primePulseTable"}, {tables::cltBinsCranking, tables::primePulseTable});
    io.importCurve({"tpsBins", "TPSScaleTbl"}, {tables::tpsCrankingBins, tables::TPSScaleTbl}, "Fuel TPS correction",
                   kFrom100Percent);
    if (io.v2("etcEnable"))
        io.logWarning("Adjust Cranking airflow table, to set throttle opening during cranking.\n");
    io.logWarning("Cranking tables in V3 are based on the VE table instead of injector time (ms). Please refer to the "
                  "help documentation and adjust the cranking fuel tables accordingly.\n");

    for (const auto& [label, table] :
         {std::pair{"Warmup 1", tables::warmupTbl}, std::pair{"Warmup 2", tables::warmupTbl2}})
        io.importMap(label, {table, "cltBins", "mapBinsWarmup"}, {table, tables::cltBinsWarmup, tables::mapBinsWarmup},
                     kFrom100Percent);
    importAfterstart(io);
}
