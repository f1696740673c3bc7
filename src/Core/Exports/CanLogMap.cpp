/*
 * Writes the log map as a C table for the firmware, together with the header that declares it. A
 * channel's guid is its position in the table, and the generated getLogEntryPtr relies on that.
 * buildCANLogMap collects one row per guid and writes nothing if it has to refuse a channel. The
 * row layout, the struct in the header and the LD_ codes must change together.
 */
#include "Application/Definitions/LogMap.h"
#include "Core/Exports/CSource.h"
#include "Core/Exports/LogMapExport.h"

#include <cmath>

namespace {

constexpr const char* kSourceName = "canLogMapData.c";
/// A row has nine bits for the offset.
constexpr int kOffsetLimit = 512;
constexpr std::size_t kRowsPerLine = 6;

/// The firmware's LD_ codes; those below Bool are the numbers of eStorageKind.
enum class eDataType { Bool = 4, BitField8, BitField16 };

// Stores a divider above 1 as a 16-bit reciprocal: 10 gives 65535 / 10 = 6553.5, rounded to 6554.
// The small numbers are codes: 0 for a divider of 1, 1 for 0.5, and 2 for the remaining values.
int scalerOf(float divider)
{
    if (divider > 1)
        return static_cast<int>(std::lround(static_cast<float>(65535.0 / divider)) & 0xFFFF);
    if (divider == 1)
        return 0;
    return divider == 0.5F ? 1 : 2;
}

int dataTypeOf(const eLogMapEntry& channel)
{
    const eStorageKind storage = channel.storageKind;
    const bool isWord = storage == eStorageKind::Word || storage == eStorageKind::SWord;
    const bool isByte = storage == eStorageKind::UByte || storage == eStorageKind::SByte;
    if (channel.type == eEntryType::Bool)
        return static_cast<int>(eDataType::Bool);
    // A field of exactly 8 bits falls through and is described by its storage kind, like a plain
    // value.
    if (channel.isBitField() && channel.bitCount != 8)
        return static_cast<int>(isWord ? eDataType::BitField16 : eDataType::BitField8);
    return isWord || isByte ? static_cast<int>(storage) : static_cast<int>(eDataType::BitField16);
}

// Three bits at shift 2 in a byte unit at offset 300, with divider 1, give {0,44,50,133}: 300 is
// 256 + 44, 50 is 3 * 16 + 2, and 133 is code 5 plus 0x80 for the ninth offset bit.
wxString rowOf(const eLogMapEntry& channel)
{
    return wxString::Format("{%d,%d,%d,%d}", scalerOf(channel.divider), channel.byteOffset & 0xFF,
                            channel.bitCount << 4 | channel.bitShift,
                            dataTypeOf(channel) | (channel.byteOffset > 0xFF ? 0x80 : 0));
}

wxString source(std::span<const wxString> rows)
{
    wxString text = "#include \"system.h\"\n#include \"canLogMapData.h\"\n\n";
    text << kGeneratedNotice << "const eLOGEntry logEntries[MAX_NUM_LOG_ENTRIES] PS = {\n"
         << joinEntries(rows, kRowsPerLine) << "\n};\n\n";
    return text + "const eLOGEntry *getLogEntryPtr(word logItemId)\n{\nreturn &logEntries[logItemId];\n}\n\n";
}

wxString header(int channelCount)
{
    wxString text = "#ifndef __CANLOGMAPDATA_H__  \n#define __CANLOGMAPDATA_H__  \n\n";
    text << kGeneratedNotice << "#define MAX_NUM_LOG_ENTRIES " << channelCount << " \n\n";
    // The enum's order yields the numbers that dataTypeOf puts into the rows, and the struct's
    // members follow the order of rowOf.
    return text + "enum\n{\n   LD_U8,\n   LD_S8,\n   LD_U16,\n   LD_S16,\n   LD_BOOL,\n   LD_BITFIELD8,\n"
                  "   LD_BITFIELD16, \nLD_UNKNOWN\n};\n\n"
                  "typedef struct\n{\n   word   scaler;\n   ubyte   memoryOffsetLowBits;\n   ubyte   posAndCnt; \n"
                  "   ubyte   dataTypeAndOffsetHighestBit;\n } eLOGEntry;\n\n"
                  "const eLOGEntry *getLogEntryPtr(word logItemId);\n\n"
                  "#endif\t//__CANLOGMAPDATA_H__";
}

} // namespace

void buildCANLogMap(const eLogMap& map, eExportRun& run)
{
    std::vector<wxString> rows;
    for (int guid = 0; guid < map.channelCount(); ++guid) {
        const int index = map.getIndexByGuid(guid);
        if (index < 0) {
            // An unused guid still takes a row; otherwise the later channels would move away from
            // their guids.
            rows.emplace_back("{0,0,0,0}");
            continue;
        }
        const eLogMapEntry& channel = map.getEntry(index);
        // Checked before rowOf, which keeps nine bits: offset 600 would come out as 344.
        if (channel.byteOffset >= kOffsetLimit) {
            run.refuse(kSourceName,
                       wxString::Format("Channel '%s' lies at byte %d, beyond the %d that a row can address.",
                                        channel.name, channel.byteOffset, kOffsetLimit));
            return;
        }
        rows.push_back(rowOf(channel));
    }
    if (run.write(eExportFolder::FirmwareSource, kSourceName, source(rows), "canLogMap.c"))
        run.write(eExportFolder::FirmwareInclude, "canLogMapData.h", header(map.channelCount()));
}
