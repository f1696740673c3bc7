/*
 * Builds an HTML page in memory from fixed lists of connector pins and from the assignments found
 * in the memory map and configuration tree. wiringRecords joins the two by channel name, so a
 * pin's channel must equal the name of its assignment exactly. Each record then becomes one table
 * row, with its text escaped on the way, inputs before outputs. The page is handed over for
 * writing only when it is complete.
 */
#include "Application/Checks/WiringTable.h"

#include "Application/Checks/OutputDrivers.h"
#include "Application/Checks/PinAssignments.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Text.h"
#include "Platform/Files.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// A fourth value names a component that is listed even if the project assigns nothing, so the CLT
// and IAT inputs do not show as unassigned.
constexpr eConnectorPin kInputPins[] = {
    {"CLT input", "B5", "B4", "Coolant temperature sensor (CLT)"},
    {"IAT input", "B32", "B21", "Intake air temperature sensor (IAT)"},
    {"TPS input", "B18", "B12"},
    {"Analog input 1", "B31", "B20"},
    {"Analog input 2", "B4", "B3"},
    {"Analog input 3", "B17", "B11"},
    {"Analog input 4", "B30", "B19"},
    {"Analog input 5", "B35", nullptr},
    {"Analog input 6", "B37", nullptr},
    {"Switch 1", "B10", nullptr},
    {"Switch 2", "B23", nullptr},
    {"Switch 3", "B36", nullptr},
};

} // namespace

std::span<const eConnectorPin> wiringInputPins()
{
    return kInputPins;
}

namespace {

/// The output drivers, with the injectors first.
std::vector<eConnectorPin> outputPins()
{
    std::vector<eConnectorPin> pins;
    // Two passes over the drivers, rather than a sort, keep their given order within the injectors
    // and within the rest.
    for (const bool injectors : {true, false}) {
        for (const eOutputDriver& driver : outputDrivers()) {
            if (std::string_view(driver.name).starts_with("Injector") == injectors)
                pins.push_back({driver.name, driver.glornPin, driver.fernlowPin});
        }
    }
    return pins;
}

// These names replace the text of a use when its variable matches, so that the page tells main and
// check signals apart.
constexpr std::pair<std::string_view, const char*> kSensorNames[] = {
    {vars::tpsInputMain, "Throttle position sensor (TPS) - main signal"},
    {vars::tpsInputCheck, "Throttle position sensor (TPS) - check signal"},
    {vars::ppsInputMain, "Pedal position sensor (PPS) - main signal"},
    {vars::ppsInputCheck, "Pedal position sensor (PPS) - check signal"},
};

// Leaves body and main open; buildWiringTable closes them. The class names must match those chosen
// in wiringRow, and the status must stay the last cell of a row, since the colours are bound to
// td:last-child.
constexpr const char* kPageHead =
    "<!doctype html>\n"
    "<html lang=\"en\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
    "<title>QYX wiring assignment</title><style>"
    "body{font-family:Segoe UI,Arial,sans-serif;margin:32px;color:#20242a;background:#f5f7fa}"
    "main{max-width:1200px;margin:auto;background:white;padding:28px 34px;border-radius:10px;"
    "box-shadow:0 2px 12px #0002}"
    "h1{margin:0 0 6px}"
    "h2{margin-top:30px}"
    "p.meta{color:#58616d;margin-top:0}"
    "table{width:100%;border-collapse:collapse;margin-top:12px}"
    "th,td{padding:9px 11px;border:1px solid #cfd5dc;text-align:left;vertical-align:top}"
    "th{background:#27384a;color:white}"
    ".assigned td:last-child{color:#137333;font-weight:600}"
    ".unassigned{color:#747b84;background:#fafafa}"
    ".conflict{background:#fff0f0}"
    ".conflict td:last-child{color:#b3261e;font-weight:700}"
    "@media print{body{margin:0;background:white}main{box-shadow:none;padding:0}tr{break-inside:avoid}}"
    "</style></head><body><main>\n";

// One table row before escaping. Text is kept plain here so that duplicates are compared as the
// user wrote them.
struct eWiringRecord {
    wxString channel;
    wxString pin;
    wxString userName;
    // Empty means that the pin shows as unassigned.
    std::vector<wxString> components;
    bool isConflict = false;
};

wxString escapeHtml(wxString text)
{
    // The ampersand must go first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("\"", "&quot;");
    text.Replace("'", "&#39;");
    return text;
}

wxString wiringComponentText(const ePinUse& use, const eMemoryMap& map)
{
    for (const auto& [variable, name] : kSensorNames) {
        // A negative index marks a use without a variable, which must keep its own text whatever
        // the lookup returns.
        if (use.variableIndex >= 0 && use.variableIndex == map.getVariableIndex(variable))
            return name;
    }
    return use.text;
}

// Takes the assignment by value because sorting reorders its uses. The cast to unsigned turns an
// index of -1 into the largest value, which puts uses without a variable last.
void addWiringComponents(eWiringRecord& record, ePinAssignment assignment, const eMemoryMap& map)
{
    // Variables in the order of their definition, and then the rest.
    std::ranges::stable_sort(assignment.uses, {}, [](const ePinUse& use) { return unsigned(use.variableIndex); });
    for (const ePinUse& use : assignment.uses) {
        const wxString text = wiringComponentText(use, map);
        // Uses with the same text are listed once, at their first place. The conflict flag comes
        // from the assignment, not from the number of texts left, so a row with one component can
        // still be a conflict.
        if (std::ranges::find(record.components, text) == record.components.end())
            record.components.push_back(text);
    }
    record.userName = assignment.userName;
    record.isConflict = assignment.isConflict();
}

std::vector<eWiringRecord> wiringRecords(std::span<const eConnectorPin> pins, bool fernlow,
                                         const std::vector<ePinAssignment>& assignments, const eMemoryMap& map)
{
    std::vector<eWiringRecord> records;
    // A pin that exists on the chosen model gets a record even without an assignment, so the
    // installer sees free pins too.
    for (const eConnectorPin& pin : pins) {
        if (fernlow && !pin.fernlow)
            continue;
        eWiringRecord record{pin.channel, fernlow ? pin.fernlow : pin.glorn};
        if (pin.fixedComponent)
            record.components.emplace_back(pin.fixedComponent);
        const auto assignment = std::ranges::find(assignments, record.channel, &ePinAssignment::name);
        if (assignment != assignments.end())
            addWiringComponents(record, *assignment, map);
        records.push_back(std::move(record));
    }
    return records;
}

wxString wiringRow(const eWiringRecord& record)
{
    std::vector<wxString> components;
    // Escaping comes before joining; afterwards it would also escape the "<br>" between the
    // components.
    std::ranges::transform(record.components, std::back_inserter(components), escapeHtml);
    // Having no components is tested first and so outweighs the conflict flag.
    const auto [rowClass, status] = components.empty()  ? std::pair{"unassigned", "Unassigned"}
                                    : record.isConflict ? std::pair{"conflict", "Multiple assignments"}
                                                        : std::pair{"assigned", "Assigned"};
    const wxString cells[] = {escapeHtml(record.channel), escapeHtml(record.pin), escapeHtml(record.userName),
                              components.empty() ? wxString("Unassigned") : joinStrings(components, "<br>"), status};
    // The separator closes one cell and opens the next, while the format supplies the first
    // opening and the last closing tag.
    return wxString::Format("<tr class=\"%s\"><td>%s</td></tr>\n", rowClass, joinStrings(cells, "</td><td>"));
}

void writeWiringSection(wxString& page, const wxString& title, const std::vector<eWiringRecord>& records)
{
    page << "<h2>" << escapeHtml(title) << "</h2>\n"
         << "<table><thead><tr><th>QYX channel</th><th>Pin</th><th>User label</th>"
            "<th>Connected component / function</th><th>Status</th></tr></thead><tbody>\n";
    for (const eWiringRecord& record : records)
        page += wiringRow(record);
    page += "</tbody></table>\n";
}

} // namespace

eStatus buildWiringTable(const wxString& path, bool fernlow, eMemoryMap& map, const eConfigTreeStructure& tree)
{
    std::vector<ePinAssignment> inputs = findInputAssignments(map, tree);
    // The throttle input is found by its own search and joins the list, so that wiringRecords can
    // look it up by name like the others.
    inputs.push_back(findThrottleInputAssignment(map, tree));

    wxString page = kPageHead;
    page << "<h1>QYX wiring assignment</h1><p class=\"meta\">Controller: QYX " << (fernlow ? "Fernlow" : "Glorn")
         << "</p>\n";
    writeWiringSection(page, "Inputs", wiringRecords(kInputPins, fernlow, inputs, map));
    writeWiringSection(page, "Outputs", wiringRecords(outputPins(), fernlow, findOutputAssignments(map, tree), map));
    page += "</main></body></html>\n";
    // The text is encoded as UTF-8 to agree with the charset declared in the page head. The result
    // of the write is passed to the caller.
    return safeReplace(path, page.utf8_string());
}
