/*
 * Turns the logger's channel tables into a TypeScript description for the dashboard and a C array
 * for the serial protocol. Both start from indexById, which merges the tables into one map ordered
 * by id. The map points into `fields`, so the tables must not change while it is in use. The
 * TypeScript output leaves out the debug group, while the C array includes it.
 */
#include "Application/Definitions/LogMapEntry.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Core/Exports/ExportLoggerData.h"

#include <map>

namespace {

using eFieldsById = std::map<int, const eLogStructureField*>;

eFieldsById indexById(std::span<const std::vector<eLogStructureField>> tables, bool withDebug)
{
    eFieldsById index;
    for (const auto& table : tables) {
        for (const eLogStructureField& field : table) {
            // Id 0 marks a place without a channel. If an id occurs twice, the later field
            // replaces the earlier one.
            if (field.id != 0 && (withDebug || field.groupName != kDebugGroup))
                index[field.id] = &field;
        }
    }
    return index;
}

int decimalsOf(const eLogStructureField& field)
{
    // A divider of 10 to 49 gives one decimal and 50 or more gives two; PPS is shown whole
    // whatever its divider.
    if (field.name == "PPS" || field.divider < 10)
        return 0;
    return field.divider < 50 ? 1 : 2;
}

wxString channelDescription(const eLogStructureField& field)
{
    const int decimals = decimalsOf(field);
    // The limits get one decimal at most, even where the value itself shows two.
    const int limitDecimals = std::min(decimals, 1);
    return wxString::Format("  %d: { name: \"%s\", divider: %d, unit: \"%s\", min: %s, max: %s, decimalPoint: %d, "
                            "groupName: \"%s\", gaugeMultiplier: %d, mainTick: %d }",
                            int{field.id}, field.name, field.divider, field.unit, formatFixed(field.min, limitDecimals),
                            formatFixed(field.max, limitDecimals), decimals, field.groupName, field.gaugeMultiplier,
                            field.mainTick);
}

wxString typeScriptSource(const eFieldsById& index)
{
    std::vector<wxString> descriptions;
    wxString members;
    for (const auto& [id, field] : index) {
        descriptions.push_back(channelDescription(*field));
        members << '"' << field->name << "\" ? : ChannelMetric;\n";
    }
    return "export const READABLE_CHANNELS: Record<number, ChannelDesc> = {\n" + joinStrings(descriptions, ",\n") +
           "\n} as const;\n\nexport interface ChannelValues {\n" + members + "}\n";
}

wxString protocolDescriptor(const eFieldsById& index)
{
    constexpr std::size_t kNameLength = 11;
    constexpr int kEntriesPerLine = 6;

    wxString text = "const eSerialChannelDesc gSerialProtocolDesc[] = { \n";
    // The position carries the id: id 1 is element 0 and id 255 is element 254. An id without a
    // channel therefore gets a row from a default field, which keeps the later ones in place.
    for (int id = 1; id <= 255; ++id) {
        const auto found = index.find(id);
        const eLogStructureField field = found != index.end() ? *found->second : eLogStructureField{};
        text += wxString::Format("{1, %d,\"%s\"},", field.divider, field.name.Left(kNameLength));
        if (id % kEntriesPerLine == 0)
            text += '\n';
    }
    return text + "\n};\n";
}

} // namespace

void eExportLoggerData::saveQYXQuilbXML(eExportRun& run) const
{
    if (run.write(eExportFolder::Documents, "eVornChannels.ts", typeScriptSource(indexById(fields, false)),
                  "eVorn ts file"))
        run.write(eExportFolder::Documents, "gattFile.h", protocolDescriptor(indexById(fields, true)));
}
