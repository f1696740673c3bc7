/*
 * Carries the V2 settings for throttle, cam timing and boost into the V3 project through the
 * importer that is passed in. Three entry points read V2 values with io.v2 and write V3 variables
 * and tables by name, so no state is kept here between calls. The throttle and boost steps leave
 * at once if their V2 switch is zero, while the cam step first copies its angle tables and then
 * tests each cam by itself. What can't be carried over as it stands ends in a log warning that
 * asks the user to finish by hand.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

// A cam counts as used only if both its control type and its first output are nonzero in V2.
// Otherwise nothing is written or logged for it.
void importCam(eProjectImporterBase& io, int cam)
{
    const auto name = [cam](std::string_view rest) { return numbered("vvtCam", cam, rest); };
    if (!io.v2(name("ControlType")) || !io.v2(name("Output1")))
        return;
    io.logText(wxString::Format("VVTi CAM %d parameters\n", cam));
    for (const char* rest : {"TriggerOffset", "MaxAdvance", "ControlType", "Output1", "Output2", "InvertOutput",
                             "OutputFrequency", "SteadyPosDC", "direction", "MinCoolantTemp", "MinRPM", "Deadband"})
        io.copySameVariables({name(rest)});
    // Spelled with a capital CAM, unlike the names above, so the name helper can't build it.
    io.copySameVariables({numbered("vvtCAM", cam, "CtrlDelay")});
    // There is one such switch, not one per cam. It goes over with cam 2 and is left out if that
    // cam is unused.
    if (cam == 2)
        io.copySameVariables({vars::vvtiUseTableFromCAM1});
    io.copyVariable(numbered("vvt", cam, "MinDC"), name("MinDC"));
    io.copyVariable(numbered("vvt", cam, "MaxDC"), name("MaxDC"));
    io.copyScaledVariable(name("KP"), name("PTerm"), 0, 25.6F);
    io.copyScaledVariable(name("KI"), name("ITerm"), 0, 2048);
    // V2 has one limit for both directions and V3 has two: 30 becomes -30 here and 30 in the next
    // call.
    io.copyScaledVariable(name("IntegralLimitMin"), name("IntegralLimit"), 0, -1);
    io.copyVariable(name("IntegralLimitMax"), name("IntegralLimit"));
    io.logWarning(wxString::Format("Please check VVTi CAM%d offset .\n", cam));
}

void importVtec(eProjectImporterBase& io)
{
    io.copySameVariables(
        {vars::vtecOutput, vars::vtecInvertOutput, vars::vtecRPMAboveVTECAlwaysOn, vars::vtecOffDelay});
    for (const char* limit : {"vtecRPMMin", "vtecRPMMax", "vtecRPMHist", "vtecMAPMin", "vtecMAPMax", "vtecMAPHist",
                              "vtecTPSMin", "vtecTPSMax", "vtecTPSHist", "vtecVSSMin", "vtecVSSHist"})
        io.copySameVariables({numbered(limit, 1), numbered(limit, 2)});
    io.logText("Vtec parameters imported\n");
    io.copyScaledVariable(vars::vvtCam2KP, "vvtCam2PTerm", 0, 25.6F);
}

void importBoostDuty(eProjectImporterBase& io)
{
    // Only the low eight bits select the mode, so 0x0101 reads as 1.
    const int mode = io.v2("enableMAPControlBoost") & 0xFF;
    if (mode == 0) {
        io.logWarning("V3 firmware uses Boost target as an X axis. Please setup DC ref table manually.\n");
        return;
    }
    if (mode == 1)
        io.logWarning("V3 firmware uses Boost target as an X axis. Please verify DC ref table.\n");
    // Mode 1 takes the load axis from mapBoostBins, any other nonzero mode from targetBoostBins.
    // Both end up in the same V3 axis.
    io.importMap("Boost DC ref table", {"dcBoostRef1", mode == 1 ? "mapBoostBins" : "targetBoostBins", "rpmBoostBins"},
                 {tables::dcBoostRef1, tables::targetMapBoostBins, tables::rpmBoostBins});
    // Has to follow the import that writes these bins, and to run once only: 180 becomes 80, and a
    // second run would shift it again.
    io.transformTable(tables::targetMapBoostBins, -100, 1, 0, 500); // from absolute pressure to boost
}

} // namespace

void importDbw(eProjectImporterBase& io)
{
    if (!io.v2("etcEnable"))
        return;
    io.logSection("DBW");
    const bool hasIndividualThrottles = io.v2("etcBMWITB") != 0;
    io.setTargetVariable(vars::dbwMode, hasIndividualThrottles ? 3 : 1);
    if (hasIndividualThrottles)
        io.copyVariable(vars::dbwBMWITBOutput, "etcBMWITBOutput");
    io.copyVariable(vars::dbwFreqency, "etcFreqency");
    io.copyVariable(vars::dbwUseMAPAsYAxis, "etcUseMAPForCharacteristic");
    io.copySameVariables(
        {vars::dbwInvertMotor, vars::dbwDisableIfNoRPM, vars::enableDBWCANControl, vars::dbwCANControlID});
    // Adding 0.5 before truncating rounds to the nearest whole number: 7 gives 8.4 and is stored
    // as 8, 8 gives 9.6 and is stored as 10.
    io.setTargetVariable(vars::dbwThrottleSpeedLimit,
                         truncateToInt(static_cast<float>(io.v2("dbwSpeedLimit")) * 1.2F + 0.5F));
    io.importMap("DBW Characterisic 1", {"etcOpening", "tpsBins", "etcOpeningRPMBins"},
                 {tables::dbwCharacteristic1, tables::dbwPPSBins, tables::dbwRPMBins}, 0, 2);
    io.importMap("DBW Characterisic 2", {"etcOpening2", "tpsBins", "etcOpeningRPMBins"},
                 {tables::dbwCharacteristic2, tables::dbwPPSBins, tables::dbwRPMBins}, 0, 2);
    io.logWarning("Run DBW wizard to finish throttle calibration.\n");
}

void importVvti(eProjectImporterBase& io)
{
    constexpr std::pair<const char*, std::string_view> kAngleTables[] = {{"Cam1 angle #1 ", tables::cam1AdvTbl},
                                                                         {"Cam1 angle #2 ", tables::cam1AdvTblB},
                                                                         {"Cam2 angle #1 ", tables::cam2AdvTbl},
                                                                         {"Cam2 angle #2 ", tables::cam2AdvTblB}};

    io.logSection("VVTi");
    for (const auto& [label, table] : kAngleTables)
        io.importMap(label, {table, "mapBins8", "rpmBins8"}, {table, tables::vvtiMapBins10, tables::vvtiRpmBins10});
    importCam(io, 1);
    importCam(io, 2);
    // Depends on the VTEC output alone, so it also runs when both cams were skipped.
    if (io.v2(vars::vtecOutput))
        importVtec(io);
}

void importBoost(eProjectImporterBase& io)
{
    if (!io.v2("boostEnabled"))
        return;
    io.logSection("Boost");
    io.setTargetVariable(vars::boostControlType, io.v2("ewgEnableControl") ? 2 : 1);
    io.copySameVariables({vars::boostOutput, vars::boostInvertOutput, vars::boostValveFrequency, vars::boostValveMinDC,
                          vars::boostValveMaxDC});
    // May return without importing the duty table. The boost targets below are imported either
    // way.
    importBoostDuty(io);
    for (const auto& [label, table] :
         {std::pair{"Boost target #1", tables::boostTarget1}, std::pair{"Boost target #2", tables::boostTarget2}})
        io.importMap(label, {table, "tpsBoostBins", "rpmBoostBins"},
                     {table, tables::ppsBoostBins, tables::rpmBoostBins}, -100, 2);
}
