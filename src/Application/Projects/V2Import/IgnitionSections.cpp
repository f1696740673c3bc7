/*
 * Moves the V2 ignition, trigger and knock settings to V3. The V2 ignition events are first
 * decoded into a firing order, which is written to V3 only where it can be relied on to a degree,
 * and is returned in any case. The knock import takes that order as an argument to find the sensor
 * for each cylinder, so the ignition import has to run before it. Cam trigger types are renumbered
 * through a lookup table, and doubtful results are logged for the user to check.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

// Codes from 1 up to this number name a single output. The codes above it stand for the pairs
// below.
constexpr int kV2Outputs = 6;

/// The two outputs that the V2 codes from 7 up fire together.
constexpr std::pair<int, int> kOutputPairs[] = {{1, 2}, {3, 4}, {5, 6}, {1, 4}, {3, 2}, {1, 6}, {5, 2}, {3, 6}, {4, 5}};

// What the V2 event codes yield. An entry of the order stays zero when its event has no known
// code, and the later steps rely on that to tell it from a real output.
struct eIgnitionEvents {
    eFiringOrder order{};
    bool isWastedSpark = false;
    bool isOddFire = false;
};

// One row of the conversion from a V2 cam type to a V3 pattern. Without a text nothing is logged,
// so a row that sets isWarning must also have one.
struct eCamPattern {
    int v2Type;
    int pattern;
    const char* text = nullptr;
    bool isWarning = false;
};

/// A V2 type that is not listed keeps its number.
constexpr eCamPattern kCamPatterns[] = {
    {2, 7},
    {4, 8},
    {5, 2, "IMPORTANT! VW R32 4 teeth pattern was changed to N-1 (equivalent)\n"},
    {6, 2, "IMPORTANT! Honda J35A8 trigger pattern was changed to N-1 (equivalent)\n"},
    {7, 2},
    {8, 13},
    {9, 12},
    {10, 10, "DOGE SRT, QR25 DE pattern is not supported!\n", true},
    {11, 15},
    {12, 14},
    {13, 21},
    {14, 9},
    {15, 15, "WARNING! 2 symmetrical tooth pattern is not supported!\n"},
    {16, 4, "IMPORTANT! 2 missing tooth trigger pattern was changed to Longer than factor 2.5 (equivalent)\n"},
    {17, 10},
    {19, 19, "Subaru EJ25 mixed 3 cam sensors pattern is not supported!\n", true},
    {20, 11},
    {21, 14, "IMPORTANT! BMW S65B40 cam  pattern was changed to N-1 (equivalent)\n"},
    {22, 16},
    {23, 19},
    {24, 6, "IMPORTANT! Subaru EZ30 trigger pattern was changed to Primary teeth window (5, 8) \n"},
    {99, 0},
};

// Decodes one event per cylinder. For a four-cylinder engine with the codes 10, 11, 10, 11, the
// pairs are 1 and 4, then 3 and 2. The first half of the events takes the first of each pair and
// the second half the other, which gives the order 1-3-4-2 and marks wasted spark.
eIgnitionEvents readIgnitionEvents(eProjectImporterBase& io, int cylinders)
{
    eIgnitionEvents events;
    for (int event = 0; event < cylinders; ++event) {
        const int code = io.v2(numbered("ignitionEvent", event + 1));
        if (code >= 1 && code <= kV2Outputs) {
            events.order[event] = code;
        } else if (code > kV2Outputs && code <= kV2Outputs + std::ssize(kOutputPairs)) {
            // Code 7 is the first pair, hence the extra 1: code 10 has index 3, the pair 1 and 4.
            const auto [first, second] = kOutputPairs[code - kV2Outputs - 1];
            events.order[event] = event < cylinders / 2 ? first : second;
            events.isWastedSpark = true;
        } else {
            // Code 0 and anything above 15 end here. The entry stays zero and the engine is
            // reported as possibly odd fire.
            events.isOddFire = true;
        }
    }
    return events;
}

// Called only for coils and fewer than the maximum number of cylinders, since the order can't be
// determined otherwise.
void applyFiringOrder(eProjectImporterBase& io, const eIgnitionEvents& events, int cylinders)
{
    wxString text = "Firing order: ";
    // Counts from 1 because the V3 variable names do, while the order itself is indexed from 0.
    // Coil outputs are assigned straight through: cylinder 3 gets output 3, whatever its place in
    // the firing order.
    for (int event = 1; event <= cylinders; ++event) {
        text << (event > 1 ? "-" : "") << events.order[event - 1];
        io.setTargetVariable(numbered("firingOrder", event), events.order[event - 1]);
        if (cylinders <= kV2Outputs)
            io.setTargetVariable(numbered("ignCyl", event), event);
    }
    if (events.isWastedSpark)
        text += " , separate coils wasted spark ";
    if (events.isOddFire)
        text += " , odd fire engine ? ";
    io.logText(text + "\n");
    io.logWarning("Please check the firing order! If the above firing order is wrong, you need to manually configure "
                  "firning order and ignition outputs.\n");
    io.logWarning("The outputs assignment assumes that coil from Cyl#1 is connected to ing output #1, coil#2 to "
                  "ignition output #2 and so on. If your assignment is different or you use double outputs coils "
                  "please correct the ignition outputs assignment table!\n");
}

// Returns the decoded order even if it wasn't written to V3, so with a distributor or the maximum
// number of cylinders the knock import still works from it.
eFiringOrder importCoils(eProjectImporterBase& io)
{
    const int cylinders = countCylinders(io);
    const bool hasDistributor = io.v2(vars::sparkDistribution) != 0;
    io.logText(wxString::Format("Num cylinders: %d\n", io.v2(vars::numCylinders)));
    io.logText(hasDistributor ? "Spark distribution: distributor(s)\n" : "Spark distribution: coils\n");
    io.logText(io.v2(vars::coilsType) ? "Coils type: Coils without amplifier\n"
                                      : "Coils type: Coils with built-in amplifier\n");

    // Read before the cases are told apart, because the wasted spark flag and the returned order
    // are used in all of them.
    const eIgnitionEvents events = readIgnitionEvents(io, cylinders);
    if (hasDistributor) {
        io.logWarning("When the distributor is used it is not possible to determine the firing order and coils "
                      "assignment! Please setup firing order and coils output manually!\n");
    } else if (cylinders == kMaxV3Cylinders) {
        io.logText("\n");
        io.logWarning("For 8 cylinders engine it is not possible to determine the firing order and coils assignemet! "
                      "Please setup firing order and coils output manually!\n");
    } else {
        applyFiringOrder(io, events, cylinders);
    }
    // Writes the count that the steps above worked with, which comes from countCylinders, and not
    // the V2 variable logged at the top.
    io.setTargetVariable(vars::numCylinders, cylinders);
    io.copySameVariables({vars::sparkDistribution, vars::coilsType});
    // The flag is stored as a number: 1 for wasted spark, 0 otherwise.
    io.setTargetVariable(vars::ignOutputsMode, events.isWastedSpark);
    return events.order;
}

void importCamPattern(eProjectImporterBase& io)
{
    constexpr int kTwoMissingTeeth = 16;
    constexpr int kEz30 = 24;

    const int type = io.v2("secTrigerType");
    const auto listed = std::ranges::find(kCamPatterns, type, &eCamPattern::v2Type);
    // For an unlisted type such as 3 the pattern is 3 as well, with no text. Type 16 is listed and
    // becomes 4.
    const eCamPattern cam = listed != std::end(kCamPatterns) ? *listed : eCamPattern{type, type};
    io.setTargetVariable(vars::secTrigerPattern, cam.pattern);
    if (cam.isWarning)
        io.logWarning(cam.text);
    else if (cam.text)
        io.logText(cam.text);

    // Asks for the V2 type, not the new pattern: these extra settings belong to single V2 types
    // whose replacement pattern needs parameters.
    if (type == kTwoMissingTeeth)
        io.setTargetVariable(vars::camLongerFactor, 320);
    if (type == kEz30) {
        io.setTargetVariable(vars::cam1ToothMin, 5);
        io.setTargetVariable(vars::cam1ToothMax, 8);
    }
}

void importTriggers(eProjectImporterBase& io)
{
    io.copySameVariables({vars::primTrigSensorType, vars::primTrigAdaptive, vars::primTrigPullup,
                          vars::primTrigInputFilter, vars::primTrigerType, vars::primTrigEdge, vars::numTeeth,
                          vars::firstTriggerTooth, vars::triggerAngle, vars::gapDetectionScaleCranking,
                          vars::ignSyncCrankWithCam, vars::ignCAMToothMin, vars::ignCAMToothMax,
                          vars::primTrigInputDelay, vars::lockIgnition, vars::lockIgnitionAngle});
    io.logText("CAM#1 parameters imported (sensor and trigger settings)\n");
    io.copySameVariables({vars::secTrigSensorType, vars::secTrigPullup, vars::secTrigInputFilter, vars::secTrigerEdge,
                          vars::disableCamSyncOver, vars::nissanCamSyncWindowWidth});
    // The cam type is kept out of the lists above because its number changes on the way to V3.
    importCamPattern(io);

    io.logText("CAM#2 parameters imported (sensor and trigger settings)\n");
    io.copySameVariables({vars::cam2SensorType, vars::cam2Pullup, vars::cam2InputFilter, vars::cam2Edge,
                          vars::cam2ToothRangeMin, vars::cam2ToothRangeMax});
    // Only a message: no cam 2 pattern is written to V3 for these types, or for any other.
    if (const int type = io.v2("cam2Type"); type == 1 || type == 2 || type == 4)
        io.logText("IMPORTANT! CAM#2 pattern not supported. Please use Primary teeth window instead (see Help)\n");
    io.logText("\n");
}

} // namespace

// The caller needs the returned firing order for importKnock.
eFiringOrder importIgnition(eProjectImporterBase& io)
{
    io.logSection("Ignition");
    io.logText("\nTrigger settings and ignition \n");
    const eFiringOrder firingOrder = importCoils(io);
    importTriggers(io);

    io.importSameTables({tables::vbattVBins, tables::dwellTime});
    io.importCurve({"rpmBins", "dwellRPMCorr"}, {tables::rpmBins, tables::dwellRPMCorr}, "Dwell RPM correction",
                   kFrom100Percent);
    io.importCurve({"mapBins", "dwellMAPCorr"}, {tables::mapBins, tables::dwellMAPCorr}, "Dwell MAP correction",
                   kFrom100Percent);
    io.importSameTables({tables::ignTable, tables::ignTable2, tables::tpsBins, tables::rpmBins8,
                         tables::secTriggerSensitivity, tables::cam2Sensitivity});
    if (io.v2("enableSoftRevLimiter")) {
        io.logText("Soft rev limiter copied\n");
        // V3 has a limit over coolant temperature. Filling the row with the one V2 limit makes it
        // the same at every temperature.
        io.fillTableRow(tables::revLimiterCLTTarget, tables::revLimiterCLTTargetBins, io.v2("revLimit"));
        io.copyVariable(vars::revLimit1ControlRange, "controlRange");
        io.copyVariable(vars::revLimit1IgnRetard, "softLimiterIgnRetard");
        io.copyVariable(vars::revLimit1CutType, "softRevLimiterCutType");
    }
    return firingOrder;
}

void importKnock(eProjectImporterBase& io, const eFiringOrder& firingOrder)
{
    io.logSection("Knock sensors");
    io.copySameVariables({vars::knockFrequency, vars::knockIntegrator, vars::knockWindowStart});
    io.copyVariable(vars::knockWindowDurationEx, "knockWindowDuration");
    bool usesSensor = false;
    for (int cylinder = 1, count = countCylinders(io); cylinder <= count; ++cylinder) {
        // V2 has one gain for all cylinders, which is repeated for each of them.
        io.copyVariable(numbered("knockSensorGainCyl", cylinder), "knockSensorGain");
        // A zero entry means that the event had no known output. The cylinder's sensor input is
        // then left as it is.
        if (const int output = firingOrder[cylinder - 1]) {
            const int sensor = io.v2(numbered("knockSensorIgnEvent", output));
            io.setTargetVariable(numbered("ksInputCylinder", cylinder), sensor);
            // Gathers over all cylinders whether a sensor is assigned anywhere, so that the
            // warning below appears once at most.
            usesSensor |= sensor > 0;
        }
    }
    io.logText("Sensor parameters copied\n");
    io.logText("Sampling settings copied\n");
    if (usesSensor)
        io.logWarning("Please verify sensor to cylinder assignment!\n");

    // The switch covers the knock action settings only. The engine noise map below is imported
    // either way.
    if (io.v2(vars::knockActionActive)) {
        io.logText("Copy Knock action settings\n");
        io.copySameVariables({vars::knockActionActive, vars::knockActionMinRPM, vars::knockActionMaxRPM,
                              vars::knockActionMinTps, vars::knockMaxIgnRetard, vars::knockIgnRetardRate});
        io.copyVariable(vars::kscutDelay, "ksSparkCutDelay");
        io.copyScaledVariable(vars::knockRestoreRate, "knockRestoreRate", 0, 0.5F);
    }
    io.importMap("Engine noise", {"knockNoiseTable", "rpmBins", "mapKnockBin"},
                 {tables::knockNoiseTable, tables::rpmBinsKnock, tables::mapKnockBin});
}
