/*
 * Translates the V2 sensor setup into V3 terms, from pull-ups, throttle and temperatures to
 * pressures, gears and speeds. importSensorsAndInputs, at the bottom, runs the helpers in turn,
 * and the log follows that order. Temperature and pressure sensors that fit a common pattern are
 * rows in the tables at the top, and loops skip those whose V2 input is zero. Settings that V2 and
 * V3 number or arrange differently have functions of their own. The helpers share no state but the
 * importer.
 */
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Projects/V2Import/Sections.h"

namespace {

using eName = eProjectImporterBase::eName;
using eCurve = eProjectImporterBase::eCurve;

// `v2Input` and `v2Table` are V2 names, while `input` and `curve` are V3 ones. The label ends up
// in the log.
struct eTemperatureSensor {
    eName v2Input;
    eName v2Table;
    eName input;
    eCurve curve;
    const char* label;
};

/// V3 has no input of their own for these; they become the custom sensors 1 to 4, told what they measure.
struct eCustomTemperature {
    eTemperatureSensor sensor;
    // Receives `kind` only if the sensor itself was imported.
    eName kindVariable;
    int kind;
};

constexpr eTemperatureSensor kTemperatureSensors[] = {
    {"oilTempInput", "oilTempCal", vars::oilTempInput, {tables::oilTempCalBins, tables::oilTempCal}, "Engine oil"},
    {"acEvapTemp", "acEvapCal", vars::acEvapTemp, {tables::acEvapCalBins, tables::acEvapCal}, "AC evap"},
    {"fuelTempInput",
     "fuelTemperatureCal",
     vars::fuelTempInput,
     {tables::fuelTemperatureCalBins, tables::fuelTemperatureCal},
     "Fuel temperature"},
};

// Each V2 sensor has a fixed slot, so an unused one leaves a gap and the others don't move up:
// with only the gearbox sensor in use, slot 2 is filled and slot 1 stays untouched.
constexpr eCustomTemperature kCustomTemperatures[] = {
    {{"diffOilTempInput",
      "diffOilTempCal",
      vars::customTemperatureInput1,
      {tables::customTemp1CalBins, tables::customTemp1Cal},
      "Diff oil temp. as a Custom temperature 1"},
     vars::customTemperature1,
     5},
    {{"gearBoxTempInput",
      "gearBoxOilTempCal",
      vars::customTemperatureInput2,
      {tables::customTemp2CalBins, tables::customTemp2Cal},
      "Gearbox oil temp. as a Custom temperature 2"},
     vars::customTemperature2,
     7},
    {{"preICTempInput",
      "preIntercoolerAirTempCal",
      vars::customTemperatureInput3,
      {tables::customTemp3CalBins, tables::customTemp3Cal},
      "Pre IC temp. as a Custom temperature 3"},
     vars::customTemperature3,
     2},
    {{"psFluidTempInput",
      "powerSteeringFluidTempCal",
      vars::customTemperatureInput4,
      {tables::customTemp4CalBins, tables::customTemp4Cal},
      "Power steering fluid as a Custom temperature 4"},
     vars::customTemperature4,
     4},
};

// The input and both curve tables go by the same names in V2 and V3, so one set of names serves
// for reading and writing.
struct ePressureSensor {
    eName input;
    const char* name;
    eCurve curve;
    // Multiplies the calibration values, not the bins: 12.5 turns a stored 20 into 250.
    float factor = 1;
};

constexpr ePressureSensor kPressureSensors[] = {
    {vars::acPressure, "AC", {tables::acPressureCalBins, tables::acPressureCal}},
    {vars::backpressureInput, "Back", {tables::backPressureCalBins, tables::backPressureCal}},
    {vars::coolantPressureInput, "Coolant", {tables::coolantPressureCalBins, tables::coolantPressureCal}},
    {vars::crankCasePressureInput,
     "Crank case",
     {tables::crankCasePressureCalBins, tables::crankCasePressureCal},
     12.5F},
    {vars::diffPressureInput, "Differential", {tables::diffPressureCalBins, tables::diffPressureCal}},
    {vars::fuelPressureInput, "Fuel", {tables::fuelPressureCalBins, tables::fuelPressureCal}},
    {vars::oilPressureInput, "Oil", {tables::oilPressureCalBins, tables::oilPressureCal}},
};

// The order is V2's numbering of vssSource, which importSpeeds casts straight to this type.
// Inserting or moving an enumerator would change which case a stored number reaches.
enum class eV2SpeedSource { Sensor, VehicleCan, FlexFuelInput, Gps, WheelSpeedModule, GpsModule, GpsModuleAt648 };

// V2's tpsMin and tpsMax describe the throttle when etcEnable is 0 and the pedal otherwise, so
// they go to V3's tps variables in the first case and to its pps variables in the second.
void importThrottleSensors(eProjectImporterBase& io)
{
    if (!io.v2("etcEnable")) {
        io.setTargetVariable(vars::tpsInputMain, 0);
        io.copySameVariables({vars::tpsMin, vars::tpsMax});
        io.logText("TPS configuration imported.\n");
        return;
    }
    // With an electronic throttle, V2 read the pedal on its TPS input.
    io.setTargetVariable(vars::ppsFunction, 1);
    io.setTargetVariable(vars::ppsInputMain, 1);
    io.copyVariable(vars::ppsMin, "tpsMin");
    io.copyVariable(vars::ppsMax, "tpsMax");
    io.copyVariable(vars::tpsInputMain, "etcPosSeneorAin");
    const bool isInverted = io.v2("etcPosSeneorInvAin") != 0;
    // An inverted sensor has its limits swapped: with an etcPositionMin of 40 and an
    // etcPositionMax of 980, V3's tpsMin becomes 980 and its tpsMax 40.
    io.copyVariable(vars::tpsMin, isInverted ? "etcPositionMax" : "etcPositionMin");
    io.copyVariable(vars::tpsMax, isInverted ? "etcPositionMin" : "etcPositionMax");
    io.logText("TPS and PPS configuration imported. Please setup check inputs and check function!!!\n");
}

// Returns whether V2 used the sensor, so that the caller can set what goes with it.
bool importTemperatureSensor(eProjectImporterBase& io, const eTemperatureSensor& sensor)
{
    // Zero or less means no input; V3's input and curve then stay as they were.
    if (io.v2(sensor.v2Input) <= 0)
        return false;
    io.copyVariable(sensor.input, sensor.v2Input);
    // These V2 curves share one voltage axis, while each V3 curve has its own bins. importCurve
    // can therefore place the points of each curve separately when the sizes differ.
    io.importCurve({"voltage5VBins", sensor.v2Table}, sensor.curve, sensor.label);
    return true;
}

void importTemperatureSensors(eProjectImporterBase& io)
{
    // CLT and IAT are imported without a look at any input. One V2 axis feeds two V3 ones, which
    // may differ afterwards.
    io.importCurve({"voltage5VTempBins", "cltTbl"}, {tables::voltage5VCLTBin, tables::cltTbl}, "CLT");
    io.importCurve({"voltage5VTempBins", "iatTbl"}, {tables::voltage5VIATBin, tables::iatTbl}, "IAT");
    // Has to come before the loop, which overwrites it: a V2 input of 0 leaves the 1 standing, and
    // an input of 3 replaces it.
    io.setTargetVariable(vars::fuelTempInput, 1); // the flex fuel sensor, unless V2 had one of its own
    for (const eTemperatureSensor& sensor : kTemperatureSensors)
        importTemperatureSensor(io, sensor);
    for (const eCustomTemperature& custom : kCustomTemperatures) {
        if (importTemperatureSensor(io, custom.sensor))
            io.setTargetVariable(custom.kindVariable, custom.kind);
    }
}

void importMapAndBaro(eProjectImporterBase& io)
{
    constexpr int kBuiltInSensorAsAnalogInput = 14;
    constexpr int kLastOfFourPoints = 3;

    io.logText("Copy MAP and BARO sensors settings\n");
    const bool isBuiltIn = io.v2(vars::useBuiltInMap) != 0;
    const bool isCalibrated = isBuiltIn && io.v2("useMapCalibrationForInternalMAPSensorAin");
    // There are three cases. A built-in sensor without its own calibration gives useBuiltInMap 1
    // and keeps V2's analog input. One with a calibration gives 0 and input 14, so that V3 reads
    // it like an external sensor. An external sensor gives 0 and V2's input.
    io.setTargetVariable(vars::useBuiltInMap, isBuiltIn && !isCalibrated);
    io.setTargetVariable(vars::mapAnalogIn, isCalibrated ? kBuiltInSensorAsAnalogInput : io.v2(vars::mapAnalogIn));
    if (isBuiltIn)
        io.copySameVariables({vars::builtInMAPOffset});
    // V2's switch becomes the value 2; when it is off, V3's filter keeps its setting.
    if (io.v2("enableMAPFilter"))
        io.setTargetVariable(vars::mapDigitalFilter, 2);
    io.copySameVariables({vars::baroOption, vars::baroAnalogInput});
    // V2 holds four points of the line and V3 two, so the ones at index 0 and 3 are taken, which
    // keeps the widest span.
    io.importTwoPointTable({tables::baro5VBins, tables::baroSensorCal}, 1, kLastOfFourPoints);
    io.importTwoPointTable({tables::map5VBins, tables::mapSensorCal}, 1, kLastOfFourPoints);
}

void importPressureSensors(eProjectImporterBase& io)
{
    for (const ePressureSensor& sensor : kPressureSensors) {
        if (!io.v2(sensor.input))
            continue;
        io.logText(wxString::Format("Copy %s pressure sensors settings\n", sensor.name));
        io.copySameVariables({sensor.input});
        // Without a third argument the line's second point is V2 cell 1, unlike the MAP and
        // barometer tables.
        io.importTwoPointTable(sensor.curve, sensor.factor);
    }
    if (io.v2("oilPressureSwitch"))
        io.logWarning("Oil pressure switch was used in V2 project. Please setup the switch in V3 and assign it to Oil "
                      "pressure input!\n");
}

void importGearSensor(eProjectImporterBase& io)
{
    constexpr int kPositions = 9;
    constexpr int kMargin = 5;

    io.logText("Gearbox sensor config detected\n");
    io.copySameVariables({vars::gearSensorInput});
    const eMemoryMapTblEntry* voltages = io.v2Table("gearSensorCal");
    eMemoryMapTblEntry* lower = io.v3Table(tables::gearSensorCalLower);
    eMemoryMapTblEntry* upper = io.v3Table(tables::gearSensorCalUpper);
    // If any of the three tables is missing, the condition ends the loop before its first pass.
    for (int gear = 0; voltages && lower && upper && gear < kPositions; ++gear) {
        // V2 stores one voltage per position and V3 a window, so the raw value is widened by 5
        // each way and held within 0 to 255: 100 gives 95 to 105, 3 gives 0 to 8, and 252 gives
        // 247 to 255.
        lower->setCell(gear, 0, std::clamp(voltages->getRawCell(gear) - kMargin, 0, 255));
        upper->setCell(gear, 0, std::clamp(voltages->getRawCell(gear) + kMargin, 0, 255));
    }
}

void importGears(eProjectImporterBase& io)
{
    if (const int type = io.v2(vars::gearDetectionType); type == 1) {
        importGearSensor(io);
    } else {
        io.logText("Calculated gear detection\n");
        // The two versions number the methods differently: V2's 0 becomes 2, and any other type
        // that gets here, such as 2, becomes 1.
        io.setTargetVariable(vars::gearDetectionType, type == 0 ? 2 : 1);
        io.copySameVariables({vars::gearRatio1, vars::gearRatio2, vars::gearRatio3, vars::gearRatio4, vars::gearRatio5,
                              vars::gearRatio6, vars::gearRatioTolerance, vars::gearDelay});
        io.logText("Gear ratios copied\n");
    }
    // The count isn't taken from V2. The same 7 is set whichever branch ran, hence the warning.
    io.setTargetVariable(vars::numGears, 7);
    io.logWarning("Number of gears set to 7. Please check.\n");
}

// A vssSource of 1 goes with drivenAxleSource, as 3 goes with wheelSpeedSource in useWheelSpeeds,
// so each helper sets its pair together. `source` is a V3 number; callers translate before they
// call.
void useDrivenAxle(eProjectImporterBase& io, int source)
{
    io.setTargetVariable(vars::vssSource, 1);
    io.setTargetVariable(vars::drivenAxleSource, source);
    io.copyVariable(vars::drivenAxleDivider, "vssFreqDivider");
}

void useWheelSpeeds(eProjectImporterBase& io, int source)
{
    io.setTargetVariable(vars::vssSource, 3);
    io.setTargetVariable(vars::wheelSpeedSource, source);
}

void importSpeeds(eProjectImporterBase& io)
{
    io.copySameVariables({vars::speedRatio});
    // A number beyond the enumerators matches no case and leaves V3's speed source as it was.
    switch (static_cast<eV2SpeedSource>(io.v2(vars::vssSource))) {
    case eV2SpeedSource::Sensor:
        io.logText("Copy VSS sensor input configuration\n");
        io.copySameVariables({vars::VSSPullup, vars::VSSSensorType, vars::VSSTrigerEdge});
        // The filter's name differs between V2 and V3, so it can't join the list above.
        io.copyVariable(vars::VSSInputFilter, "VSSFilter");
        useDrivenAxle(io, 3);
        break;
    case eV2SpeedSource::VehicleCan:
        io.logText("Copy Vehicle specific CAN wheelspeed configuration\n");
        useWheelSpeeds(io, 1);
        break;
    case eV2SpeedSource::FlexFuelInput:
        io.logText("Copy VSS Flex Fuel input configuration\n");
        useDrivenAxle(io, 5);
        break;
    case eV2SpeedSource::Gps:
        // Nothing is written here, so V3's vssSource keeps its value until the user chooses
        // another source.
        io.logWarning("GPS speed source is not directly supported. Use User CAN.\n");
        break;
    case eV2SpeedSource::WheelSpeedModule:
        io.logText("Copy VELTRANIX Wheel speed to CAN (id 0x663) configuration\n");
        useWheelSpeeds(io, 3);
        break;
    case eV2SpeedSource::GpsModule:
        io.logText("Copy VELTRANIX GPS module (base id 0x646) configuration\n");
        io.setTargetVariable(vars::wheelSpeedSource, 3);
        break;
    case eV2SpeedSource::GpsModuleAt648:
        io.logWarning("VELTRANIX GPS at ID 0x648 is not supported. Use ID 0x646 or 0x400 instead. \n");
        break;
    }

    // The numbering changed, so a plain copy would select the wrong input: V2's 1 becomes 5, the
    // number that the driven axle also uses for the flex fuel input, and 2 becomes 4. Other values
    // leave V3 untouched.
    if (const int source = io.v2(vars::nonDrivenAxleSource); source == 1 || source == 2) {
        io.logText(source == 1 ? "Non driven axle Flex Fuel copied\n" : "Non driven axle CAM#2 copied\n");
        io.setTargetVariable(vars::nonDrivenAxleSource, source == 1 ? 5 : 4);
    }
}

} // namespace

void importSensorsAndInputs(eProjectImporterBase& io)
{
    io.logSection("Sensors and inputs");
    io.copySameVariables({vars::an1Pullup, vars::an2Pullup, vars::an3Pullup, vars::an4Pullup, vars::an5Pullup,
                          vars::an6Pullup, vars::cltPullup, vars::iatPullup});
    io.logText("\nAnalog inputs pullups imported\n");
    importThrottleSensors(io);
    importTemperatureSensors(io);

    io.logText("Copy oxygen sensors settings\n");
    io.copySameVariables({vars::oxygenSensorType, vars::wboFuelType, vars::useWBOHeaterForNBOSensor,
                          vars::wboHeaterMode, vars::wboAFRAt0V, vars::wboAFRAt5V, vars::wboExtCtrlInput,
                          vars::wbo2Enable, vars::wbo2AFRAt0V, vars::wbo2AFRAt5V, vars::wbo2ExtCtrlInput});
    // V2's brake and clutch input numbers are not carried over; the user is asked to define these
    // switches anew.
    if (io.v2("brakePedalInput"))
        io.logWarning("Due to the change in conception of activation inputs please define Brake switch input in "
                      "Switches\\Clutch,brake \n");
    if (io.v2("clutchPedalInput"))
        io.logWarning("Due to the change in conception of activation inputs please define Clutch switch input in "
                      "Switches\\Clutch, brake \n");

    importMapAndBaro(io);
    importPressureSensors(io);
    io.logText("Steering wheel sensor offset\n");
    io.copySameVariables({vars::steeringWheelSensorOffset});
    // The input and its curve go together: without a V2 input, V3 keeps both as they were.
    if (io.v2(vars::fuelLevel)) {
        io.logText("Fuel level sensor and calibration\n");
        io.copySameVariables({vars::fuelLevel});
        io.importCurve({"voltage5VBins", "fuelLevelCal"}, {tables::fuelLevelCalBins, tables::fuelLevelCal},
                       "Fuel level cal. table");
    }
    importGears(io);
    importSpeeds(io);
}
