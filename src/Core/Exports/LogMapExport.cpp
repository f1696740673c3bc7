/*
 * Generates the C header that describes the log frame and the help text on the value lists, and
 * starts the other exports that depend on a log map. logStructureHeader() builds its text from top
 * to bottom: version and frame size, constants of the exported lists, buffer types, then the
 * struct with the lines that channelLines() makes for each channel. buildCMemoryMap() is the entry
 * point for the whole set and passes one eExportRun through all steps, so their failures end up in
 * the same list.
 */
#include "Core/Exports/LogMapExport.h"

#include "Application/Definitions/LogMap.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Core/Exports/CSource.h"
#include "Core/Exports/ExportLoggerData.h"

#include <wx/log.h>

namespace {

constexpr const char* kBufferTypes = "\n#define COMM_BUFFER_TYPE_GET_LOG 0x1\n"
                                     "#define COMM_BUFFER_TYPE_GET_VER 0x2\n"
                                     "#define COMM_BUFFER_TYPE_GET_VARIABLES 0x3\n"
                                     "#define COMM_BUFFER_TYPE_GET_TABLES\t  0x4\n"
                                     "#define COMM_BUFFER_TYPE_GET_ACK\t  0x5\n"
                                     "#define COMM_BUFFER_TYPE_GET_SCOPE 0x6\n"
                                     "#define COMM_BUFFER_TYPE_GET_LOGBOOK 0x7\n"
                                     "#define COMM_BUFFER_TYPE_GET_EEPROM_PAGE 0x8\n"
                                     "#define COMM_BUFFER_TYPE_GET_CRC 0x9\n";

// Closes the struct, the packing and the include guard, so it has to be the last text of the
// header.
constexpr const char* kLogStructureTail = "\t ubyte  reserved[0]; \n"
                                          "\n} eLogStructure;\n\n"
                                          "eLogStructure\t*logGetCurrent();\n"
                                          "ubyte\t\t\t*getLoggerDataPtr (void);\n"
                                          "void\t\t\t\tlogInit(void);\n\n"
                                          "extern eLogStructure theLog;\n"
                                          "#pragma pack(pop)\n"
                                          "#endif\t//__LOGSTRUCTURE__H__";

wxString listConstants(const eParamList& list)
{
    std::vector<eCConstant> constants;
    for (const eParamListItem& item : list.items) {
        constants.push_back({makeCMacroName(list.name, item.label, list.bitFlags),
                             wxString::Format("%d", firmwareValueOf(list, item.key))});
    }
    return defineConstants(constants);
}

wxString channelLines(const eLogMapEntry& channel, std::size_t commentColumn)
{
    const wxString type = memberType(channel);
    const wxString comment =
        wxString::Format("// div=%-7s  gaugeMin=%-5d  gaugeMax=%-5d  userName = %-24s\n",
                         formatFixed(channel.divider, 2), truncateToInt(channel.getDefaultGaugeMin(false)),
                         truncateToInt(channel.getDefaultGaugeMax(false)), channel.userName);

    // Padding the declaration to a common column lines up the comments of all channels.
    wxString text = padStringRight(declareMember(channel, type), commentColumn) + comment + declareFiller(channel);
    if (channel.isString() || channel.isBitField())
        return text;
    // The first sample is the member declared above, so the extra ones count from 2: a channel "x"
    // with an elementCount of 3 adds x_2 and x_3. Strings and bit fields have returned before
    // this.
    for (int sample = 2; sample <= channel.elementCount; ++sample) {
        const wxString member = wxString::Format("\t %-12s    %s_%d;", type, channel.name, sample);
        text += padStringRight(member, commentColumn) + comment;
    }
    return text;
}

wxString logStructureHeader(const eLogMap& map)
{
    wxString text = "#ifndef __LOGSTRUCTURE__H__\n#define __LOGSTRUCTURE__H__\n";
    text += kPackBegin;
    text += wxString::Format("\n#define EXPORTED_LOGFILE_VERSION  %d\n\n", kExportedVersion);
    text += wxString::Format("#define LOG_STRUCTURE_SIZE  %d\n\n", map.frameSize);
    for (const eParamList* list : distinctLists(map.channels)) {
        if (list->isExported)
            text += listConstants(*list);
    }
    text << kBufferTypes << '\n' << kStructHead;
    // The column follows the longest channel name, with 30 characters more for the type and the
    // spacing around it.
    for (const eLogMapEntry& channel : map.channels)
        text += channelLines(channel, map.longestNameLength + 30);
    return text + kLogStructureTail;
}

wxString listDescription(const eParamList& list, const eLogMap& map)
{
    std::vector<wxString> users;
    for (const eLogMapEntry& channel : map.channels) {
        // Channels are matched by the list's name, so two lists of the same name would share their
        // users here.
        if (channel.paramList.name == list.name)
            users.push_back(channel.userName);
    }
    wxString text = "\n<br>**Channel(s):** " + joinStrings(users, " , ") + "\n";
    text += list.bitFlags ? "** Bitfield **\n" : "** Enumeration**\n";
    for (const eParamListItem& item : list.items) {
        // In a bit field the key 0 stands for no bit and is left out; in an enumeration 0 is a
        // value like the others and is listed.
        if (!list.bitFlags || item.key != 0)
            text += wxString::Format("* %s **%d** \n", item.label, firmwareValueOf(list, item.key));
    }
    return text;
}

} // namespace

void buildLogChannelsText(const eLogMap& map, eExportRun& run)
{
    wxString text;
    for (const eParamList* list : distinctLists(map.channels)) {
        // These two lists are kept out of the help by name, so renaming one of them in the map
        // would make it appear.
        if (list->name != "knockIntegrator" && list->name != "crc")
            text += listDescription(*list, map);
    }
    run.write(eExportFolder::HelpSources, "logChannels.txt", text);
}

void buildCMemoryMap(const eLogMap& map, eExportRun& run)
{
    buildLogChannelsText(map, run);
    buildBatFile(run);
    buildCANLogMap(map, run);
    // The logger's files are written only after the frame header has been; the three exports above
    // do not depend on it and stay in place if it fails.
    if (!run.write(eExportFolder::FirmwareInclude, "logStructure.h", logStructureHeader(map)))
        return;
    wxLogGeneric(wxLOG_Status, "File logStructure.h created successfully !");
    eExportLoggerData(map).exportBTStructure(run);
}
