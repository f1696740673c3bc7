/*
 * Carries the V2 project's outputs over to the V3 model: the two PWM channels with their tables,
 * the AC clutch, coolant fan, fuel pump, a few optional outputs and alternator control.
 * importOutputs, at the bottom, calls the helpers above it. They share nothing but the importer,
 * which reads V2, writes V3 and collects the log, so the user reads the steps in the order in
 * which they ran. Zero, which is also what a missing V2 variable reads as, means "not in use"
 * wherever a block is conditional.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"
#include "Application/Tables/AxisSources.h"

#include <cstdlib>

namespace {

using eName = eProjectImporterBase::eName;

/// The V2 bins of each "pwmTableXAxisType"; higher types are analog inputs too.
constexpr eName kPwmAxisBins[] = {"mapBins", "tpsBins", "cltBins", "iatBins", "pwmXAnalogBins"};

/// An output that is copied, with its one setting, only when it is in use.
struct eOptionalOutput {
    const char* text;
    eName output;
    eName setting;
};

// Each row needs names that V2 and V3 have in common, since importOutputs hands both to
// copySameVariables.
constexpr eOptionalOutput kOptionalOutputs[] = {
    {"Honda CLT dash settings\n", vars::hondaS2000DashClt, vars::hondaS2000DashCltOutput},
    {"Main relay settings\n", vars::mainRelayControlOutput, vars::mainRelayInvertOutput},
    {"Speedometer settings\n", vars::speedoOutput, vars::speedoMultiplier},
    {"Tacho otuput settings\n", vars::tachoOutput, vars::rpmMultiplier},
};

// The V3 function numbers are worked out from V2's alternator and differential settings; V2's own
// pwm1Function and pwm2Function only trigger the warnings. The numbers written are 2 for
// differential control, 1 for the alternator and 0 for a plain output.
void importPwmFunctions(eProjectImporterBase& io)
{
    if (io.v2(vars::pwm1Function))
        io.logWarning("PWM 1 doesn't support spark cut nor fuel cut %!\n");
    if (io.v2(vars::pwm2Function))
        io.logWarning("PWM 2 doesn't support spark cut nor fuel cut %!\n");

    const bool hasAlternator = io.v2(vars::altCtrlEnable) != 0;
    const bool isAlternatorOnFirst = hasAlternator && io.v2("altUsedPWM") == 2;
    if (io.v2("diffCtrlEnableInput") >= 1 && io.v2("diffControlType") == 0) {
        io.setTargetVariable(vars::pwm1Function, 2);
        io.logText("PWM 1 function: Differential control\n");
    } else {
        // The bool is stored as 1 or 0. In this branch, with the alternator enabled, an altUsedPWM
        // of 2 gives PWM 1 the 1 and PWM 2 the 0; an altUsedPWM of 1 gives the reverse.
        io.setTargetVariable(vars::pwm1Function, isAlternatorOnFirst);
        io.logText(isAlternatorOnFirst ? "PWM 1 function: Alternaor control\n" : "PWM 1 function: PWM output\n");
    }
    const bool isAlternatorOnSecond = hasAlternator && !isAlternatorOnFirst;
    io.setTargetVariable(vars::pwm2Function, isAlternatorOnSecond);
    io.logText(isAlternatorOnSecond ? "PWM 2 function: Alternator control\n" : "PWM 2 function: PWM output\n");
}

void importPwmTables(eProjectImporterBase& io)
{
    io.copySameVariables({vars::pwmTableOutput, vars::pwm2TableOutput, vars::pwmTableFrequency,
                          vars::pwm2TableFrequency, vars::pwmTableDCWhenInactive, vars::pwm2TableDCWhenInactive,
                          vars::pwmTableDisableOutputIfNoRPM, vars::pwm2TableDisableOutputIfNoRPM,
                          vars::pwmMinDCWhenACActive});
    for (const auto& [trigger, number] : {std::pair{"pwmTrigger", 1}, std::pair{"pwm2Trigger", 2}}) {
        if (io.v2(trigger))
            io.logWarning(wxString::Format(
                "Please setup activation function for PWM %d as V3 has functions instead of parametric outputs\n",
                number));
    }

    // The source decides how the bins are scaled, so it comes before them.
    const std::pair<eName, eName> axes[] = {{vars::pwmTableXAxisType, tables::pwmXAxis},
                                            {vars::pwm2TableXAxisType, tables::pwm2XAxis},
                                            {vars::pwm2TableYAxisType, tables::pwm2YAxis}};
    for (const auto& [source, axis] : axes) {
        io.copySameVariables({source});
        if (eMemoryMapTblEntry* bins = io.v3Table(axis))
            describeTableAxisSource(*bins, io.v2(source));
    }
    // The cast turns a negative type into a huge number, so the one cap covers both ends: type 1
    // picks "tpsBins", while 6 or -1 picks "pwmXAnalogBins".
    const eName xBins =
        kPwmAxisBins[std::min<std::size_t>(io.v2(vars::pwmTableXAxisType), std::size(kPwmAxisBins) - 1)];
    io.importMap("PWM 1 table", {"pwmTable", xBins, "rpmBins"}, {tables::pwmTable, tables::pwmXAxis, tables::pwmYAxis});
    io.importSameTables({tables::pwmTable2});
    // Raw mode: the stored bin numbers go over as they are, without passing through either table's
    // scale.
    io.importSameSizeTable(tables::pwm2XAxis, "pwm2XAxis", 0, true);
    io.importSameSizeTable(tables::pwm2YAxis, "pwm2YAxis", 0, true);
}

// Runs only when altCtrlEnable is set in V2; otherwise V3's gains and limits stay as they were.
void importAlternator(eProjectImporterBase& io)
{
    io.logText("Alternator control settings\n");
    io.copySameVariables({vars::altCtrlEnable, vars::altCtrlBaseDC, vars::altCtrlInvert});
    io.copyScaledVariable(vars::altCtrlkP, "altCtrlkP", 0, 64);
    // Truncated after scaling: a V2 gain of 2 gives 6758.4, which is stored as 6758.
    io.copyScaledVariable(vars::altCtrlkI, "altCtrlkI", 0, 3379.2F);
    // No V2 value feeds this one, so it is set outright.
    io.setTargetVariable(vars::altCtrlkD, 0);
    // The V2 limit is a magnitude; a negative one would put the minimum above zero and the maximum below.
    const int limit = std::abs(io.v2("altCtrlIntegralLimit") / 4);
    // The division by 4 truncates before the sign is dropped: a V2 limit of -130 gives -32, then
    // 32, so the range is -32 to 32.
    io.setTargetVariable(vars::altCtrlIntegralLimitMin, -limit);
    io.setTargetVariable(vars::altCtrlIntegralLimitMax, limit);
    io.importSameTables({tables::altCtrlTargetVoltage});
}

} // namespace

void importOutputs(eProjectImporterBase& io)
{
    io.logSection("Outputs");
    importPwmFunctions(io);
    importPwmTables(io);
    if (io.v2("acActivation")) {
        io.logText("AC clutch settings \n");
        io.logWarning("Please assign activation function AC clutch\n");
        io.copySameVariables({vars::acClutchOutput, vars::acClutchInvert, vars::acMinRPM, vars::acMaxRPM,
                              vars::acMinPressure, vars::acMaxPressure, vars::acPressHyst, vars::acMaxTPS,
                              vars::acMaxCLT, vars::acEvapMinTemp, vars::acTimeToEngage, vars::acFanOutput,
                              vars::acFanInvertOutput});
    }
    io.logText("Coolant fan settings\n");
    io.copySameVariables({vars::coolantFanActTemp, vars::coolantFanHyst, vars::coolantFanOutput,
                          vars::coolantFanInvOutput, vars::coolantFanOffDuringCranking,
                          vars::coolantFanDisableWhenNoRPM, vars::coolantFanTurnOnWhenAC, vars::coolantFanWhenCLTFail,
                          vars::coolantFanTimeToEngage, vars::coolantFanVSSOff, vars::cltFanPWMCtrl, vars::cltFanPWMMin,
                          vars::cltFanPWMMax, vars::cltFanACMinDC, vars::cltFanPWMPropGain});
    io.logText("Fuel pump settings\n");
    io.copySameVariables({vars::fuelPumpASActivity, vars::fuelPumpOutput, vars::fuelPumpInvertOutput});
    for (const eOptionalOutput& optional : kOptionalOutputs) {
        // With an output of 0 nothing is logged and V3 keeps its own values for both variables.
        if (io.v2(optional.output)) {
            io.logText(optional.text);
            io.copySameVariables({optional.output, optional.setting});
        }
    }
    if (io.v2(vars::altCtrlEnable))
        importAlternator(io);
}
