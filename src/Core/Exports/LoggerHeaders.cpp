/*
 * Turns the channel tables of eExportLoggerData into C arrays for the ECU and the logger.
 * exportBTStructure() runs the writers one after another without looking at their results, so one
 * failed file does not hold back the next, and the eExportRun keeps the failures. The two
 * Bluetooth headers are made from `btData` and `fields`, while saveImportStruct() goes back to the
 * log map itself.
 */
#include "Application/Definitions/LogMap.h"
#include "Core/Exports/CSource.h"
#include "Core/Exports/ExportLoggerData.h"

#include <wx/log.h>

namespace {

constexpr int kChannelNumbers = 256;

wxString headerOpening()
{
    return wxString::Format("#ifndef __btStructureV3_h__  \n#define __btStructureV3_h__  \n\n%s"
                            "/* GLORN XML VERSION %d */ \n\n",
                            kGeneratedNotice, kExportedVersion);
}

wxString arrayOf(const wxString& declaration, std::span<const wxString> entries)
{
    return declaration + " = {\n " + joinEntries(entries, 8) + " };\n\n";
}

/// The firmware divides by a bin's width by multiplying with 65536 / width, rounded up.
wxString reciprocalTable()
{
    wxString text = "#include <avr/io.h> \n#include <avr/interrupt.h>\n#include <avr/pgmspace.h>\n"
                    "#include \"basicTypes.h\" \n#include \"system.h\" \n\nword fastBinsDivTable[256]= {";
    for (int width = 0; width < 256; ++width) {
        // Adding 65535 before the division rounds up: width 3 gives 65538 / 3 = 21846, where 65536
        // / 3 is 21845.33. Width 1 would give 65536, which no longer fits 16 bits, so it is capped
        // at 65535. Width 0 gets 0 and must be tested first, to avoid dividing by zero.
        text << (width % 16 == 0 ? "\n" : "") << (width == 0 ? 0 : std::min((width + 65535) / width, 65535))
             << (width < 255 ? ", " : "};");
    }
    return text;
}

} // namespace

void eExportLoggerData::exportBTStructure(eExportRun& run) const
{
    saveQYXQuilbXML(run);
    saveHFileV3(run);
    saveHFile(run);
    run.write(eExportFolder::FirmwareInclude, "fastBinDiv.c", reciprocalTable());
}

void eExportLoggerData::saveHFile(eExportRun& run) const
{
    std::vector<wxString> entries;
    // Empty slots are written too, as {0,0,0}, so that a slot's place in the array stays its place
    // in the cycle.
    for (const eBTData& slot : btData)
        entries.push_back(wxString::Format("{%d,%d,%d}", int{slot.adr}, int{slot.id}, int{slot.dataSize}));

    wxString text = headerOpening();
    text += "typedef struct \n{ \n uint16_t adr;\n uint8_t id;\n uint8_t dataSize;\n} eBTData;\n\n";
    text += arrayOf(wxString::Format("const eBTData btData[%zu] PS", btData.size()), entries);
    run.write(eExportFolder::FirmwareInclude, "btDataStructure.h", text + "#endif // __btStructure_h__  \n");
}

void eExportLoggerData::saveHFileV3(eExportRun& run) const
{
    wxString text = headerOpening();
    text += "typedef struct \n{ \n uint16_t adrAndSize;\n uint8_t id;\n\n} eBTDataV3;\n\n"
            "#define DATA_SIZE_NODATA 0\n#define DATA_SIZE_UINT8  1\n#define DATA_SIZE_INT16  2\n\n"
            "#define DATA_SIZE_INT8   3\n";
    for (std::size_t table = 0; table < fields.size(); ++table) {
        std::vector<wxString> entries;
        for (const eLogStructureField& field : fields[table]) {
            // The type code is repeated as a C comment for the reader: 8202 is 2 * 4096 + 10, so
            // it is shown as 2 and the address is 10.
            entries.push_back(wxString::Format("{%d/*%d*/, %d/*%s*/}", int{field.adrAndSize},
                                               field.adrAndSize >> eLogStructureField::kAddressBits, int{field.id},
                                               field.channelName));
        }
        text += arrayOf(wxString::Format("eBTDataV3 btDataV3_%zu[%zu]", table, entries.size()), entries);
    }
    run.write(eExportFolder::LoggerInclude, "btDataStructureV3.h", text + "#endif // __btStructureV3_h__  \n");
}

void eExportLoggerData::saveImportStruct(eExportRun& run) const
{
    // Both arrays are indexed by channel number, and numbers without a channel keep 0 in each.
    std::vector<wxString> offsets(kChannelNumbers, "0");
    std::vector<wxString> sizes(kChannelNumbers, "0");
    for (const eLogMapEntry& channel : m_map.channels) {
        // Only the low 16 bits count as the number. Of two channels with the same number, the
        // later one in the map wins.
        const int number = channel.channel & 0xFFFF;
        if (number >= kChannelNumbers) {
            wxLogGeneric(wxLOG_Status, "Channel %s skipped: its number %d is too high", channel.name, number);
        } else if (number != 0) {
            offsets[number] = wxString::Format("%d", channel.byteOffset);
            sizes[number] = wxString::Format("%d", channel.getStorageSize() & 0xFFFF);
        }
    }
    run.write(eExportFolder::FirmwareInclude, "qyxSerialImport.h",
              wxString("#pragma once\n\n") + kGeneratedNotice +
                  arrayOf("static uint16_t imprtDataOffsets[256]", offsets) +
                  arrayOf("static uint16_t imprtDataSize[256]", sizes));
}
