/*
 * Reads the input as a sensor library and fits a curve to each temperature sensor's points,
 * including points no real thermistor would have.
 */
#include "Application/Calibration/SteinhartHart.h"
#include "Common/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    eCalibrationManager library;
    library.read(*document.GetRoot());
    for (const eTempSensorCal& sensor : library.temperatureSensors)
        calcSteinhartHart(sensor.points).toString();
    return 0;
}
