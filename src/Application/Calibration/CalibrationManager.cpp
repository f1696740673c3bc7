/*
 * Fills the library of predefined sensors, injectors and coils from XML. Each group under the root
 * goes to a parser by its element name, and groups with other names are skipped. The parsers
 * append in file order and put defaults in place of missing names and points.
 */
#include "Application/Calibration/CalibrationManager.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Common/Xml.h"
#include "Platform/Paths.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

eCalibrationManager g_calibrationManager;

namespace {

constexpr const char* kUnnamedSensor = "undefined sensor";

/// The library's own token rules: one space or a run of them parts the tokens, a leading single space makes an empty
/// first one, and each reads as far as it is a hexadecimal number, so "12G" is 0x12 and an empty token 0.
std::vector<int> libraryCells(const wxString& text, std::size_t count)
{
    const std::string bytes = text.utf8_string();
    std::vector<int> cells;
    std::size_t position = 0;
    // The result has exactly count cells: once the text is used up, the remaining tokens are empty
    // and read as 0.
    while (cells.size() < count) {
        std::string token;
        while (position < bytes.size()) {
            const char c = bytes[position++];
            // In a run of spaces only the last one ends the token, so "1  2" gives 1 and 2 with no
            // empty cell between them.
            if (c != ' ')
                token += c;
            else if (position >= bytes.size() || bytes[position] != ' ')
                break;
        }
        // Oversized numbers are held at the limits of int instead of wrapping: "FFFFFFFF" becomes
        // 2147483647.
        const long value = std::strtol(token.c_str(), nullptr, 16);
        cells.push_back(static_cast<int>(
            std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    return cells;
}

// Cells are hexadecimal and divided into milliseconds: with the injectors' 1000, "3E8" is 1.0, and
// with the coils' 20, "3C" is 3.0.
void parseCurves(const wxXmlNode* group, const char* element, const char* unnamed, double divider,
                 std::vector<eInjectorsCal>& list)
{
    for (const wxXmlNode* node : xmlChildren(group, element)) {
        const wxString data = getXmlAttribute(*xmlChildren(node).begin(), "data");
        // A record without data takes no place in the list, so those after it move up one
        // position.
        if (data.empty())
            continue;
        const std::vector<int> raw = libraryCells(data, eInjectorsCal::kColumns);
        eInjectorsCal record{getXmlAttribute(node, "name", unnamed)};
        for (std::size_t column = 0; column < raw.size(); ++column)
            record.values[column] = static_cast<float>(raw[column] / divider);
        list.push_back(record);
    }
    wxLogGeneric(wxLOG_Status, "%zu %s definitions found", list.size(), group->GetName());
}

// Here temp1 and temp2 hold volts, and value1 and value2 hold bar, all in 256ths. The fallbacks
// thus mean 0.5 V at 0 bar and 4.5 V at 10 bar.
void parsePressureSensors(const wxXmlNode* group, std::vector<ePressureSensorCal>& list)
{
    for (const wxXmlNode* node : xmlChildren(group, "sensor")) {
        const auto read = [&](const char* name, int fallback) {
            return static_cast<float>(getXmlAttributeInt(node, name, fallback)) / 256;
        };
        list.push_back({getXmlAttribute(node, "name", kUnnamedSensor),
                        {{read("temp1", 128), read("temp2", 1152)}, {read("value1", 0), read("value2", 2560)}}});
    }
    wxLogGeneric(wxLOG_Status, "%zu pressure sensors definitions found", list.size());
}

// Unlike the pressure points, these are whole degrees and ohms and are taken unscaled.
void parseTempSensors(const wxXmlNode* group, std::vector<eTempSensorCal>& list)
{
    for (const wxXmlNode* node : xmlChildren(group, "sensor")) {
        const auto read = [&](const char* name, int fallback) { return getXmlAttributeInt(node, name, fallback); };
        list.push_back({getXmlAttribute(node, "name", kUnnamedSensor),
                        {{read("temp1", -40), read("temp2", 0), read("temp3", 120)},
                         {read("value1", 50000), read("value2", 4000), read("value3", 200)}}});
    }
    wxLogGeneric(wxLOG_Status, "%zu temperature sensors definitions found", list.size());
}

} // namespace

// The library is emptied first, because read() appends: a second call would otherwise double each
// record.
void eCalibrationManager::initialize()
{
    *this = {};
    const wxString path = dataPath("XML/sensors.xml");
    if (wxXmlDocument document; loadXmlFile(document, path))
        read(*document.GetRoot());
    else
        wxLogGeneric(wxLOG_Status, "XML file %s not found! eCalibrationManager initialization aborted \n", path);
}

void eCalibrationManager::read(const wxXmlNode& root)
{
    for (const wxXmlNode* group : xmlChildren(&root)) {
        if (group->GetName() == "tempSensors")
            parseTempSensors(group, temperatureSensors);
        else if (group->GetName() == "injectors")
            parseCurves(group, "injector", kUnnamedSensor, 1000, injectors);
        else if (group->GetName() == "coils")
            parseCurves(group, "coil", "undefined coil", 20, coils);
        else if (group->GetName() == "pressureSensors")
            parsePressureSensors(group, pressureSensors);
    }
}
