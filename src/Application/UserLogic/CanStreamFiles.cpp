/*
 * Saves the user CAN block to an XML file, loads it back and exports single messages in the
 * CANbuseXport layout. Loading checks the version and the table's completeness first, then works
 * on a scratch copy of the memory map, where older files also have their channel indices converted
 * to guids. Only a block that has passed everything is copied into the real map, so a refused file
 * leaves it unchanged.
 */
#include "Application/UserLogic/CanStreamFiles.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ElementLoaders.h"
#include "Application/Projects/ProjectWriter.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <algorithm>

namespace {

// Files below this version hold log map indices where later ones hold guids. With 3.0 and 4.0 as
// bounds, 2.1 is converted, 3.5 is taken as it is and 4.0 is refused.
constexpr double kFirstVersionWithGuids = 3.0;
constexpr const char* kWrittenVersion = "3.0";
/// Files of the same major version keep the layout of the block.
constexpr double kFirstVersionAfterOurs = 4.0;

/// By rate code and by data type.
constexpr const char* kCanxFrequencies[] = {"100", "50", "20", "10", "2", "10", "10", "10"};
// Must keep one entry per data type, in the order of the type's numeric values, because
// `addCanxChannel` indexes it directly.
constexpr const char* kCanxTypes[] = {"u8", "u8", "s8", "s16-be", "s16-le", "u16-be", "u16-le", "u8"};

eStatus refusal(const wxString& detail)
{
    return eStatus::failure(getText(eText::CanStreamLoadFailed) + detail);
}

/// The tables reader fills what is missing with zeros, which would pass for messages.
bool holdsWholeTable(const wxXmlNode* root, const wxString& name)
{
    bool found = false;
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(root, "tables"), "symbol")) {
        if (getXmlAttribute(symbol, "name") != name)
            continue;
        const wxString data = getXmlAttribute(symbol, "data");
        const int width = getXmlAttributeInt(symbol, "width", 0);
        // The product is taken in 64 bits, so large sizes in a file cannot overflow it. The test
        // for the width also stops two negative sizes, whose product would look valid.
        const std::int64_t cells = std::int64_t{width} * getXmlAttributeInt(symbol, "height", 1);
        if (width < 1 || cells < eUserCanStream::kBlockSize || std::cmp_greater(cells, data.length()) ||
            !parseExactHexCells(data, cells))
            return false;
        // The search goes on after a hit, so when a name occurs twice every occurrence has to be
        // whole.
        found = true;
    }
    return found;
}

/// The previous generation named a channel by its index in a fixed log map. Returns the names that have no namesake,
/// whose items are left empty.
std::vector<wxString> convertV2Channels(eUserCanStream& stream)
{
    std::vector<wxString> lost;
    for (int index = 0; index < eUserCanStream::kPoolSize; ++index) {
        eUserCANChannel item = stream.item(index);
        if (item.guid == 0)
            continue;
        const wxString name = g_logMapV2.getEntry(item.guid).name;
        const eLogMapEntry* namesake = g_logMap.findEntry(name);
        // An index whose entry has no name is reported by number, such as "#17".
        const wxString shown = name.empty() ? wxString::Format("#%d", item.guid) : name;
        if (!namesake && std::ranges::find(lost, shown) == lost.end())
            lost.push_back(shown);
        item.guid = namesake ? namesake->guid : 0;
        // `item` is a local copy, so the change has to be written back to the stream.
        stream.setItem(index, item);
    }
    return lost;
}

// Writes the inverse of the item's scaling, so multiplier and divider swap places. With multiplier
// 10, divider 1 and offset 40, a value v is sent as 10v + 40, and the file gets divider 10 and
// offset -4. The offset is written as a whole number. Neutral factors and a zero offset are left
// out, and the multiplier must not be 0.
void addCanxChannel(wxXmlNode* frame, const eUserCANChannel& item)
{
    wxXmlNode* channel = addXmlChild(frame, "channel",
                                     {{"id", "c_" + g_logMap.getEntry(g_logMap.getIndexByGuid(item.guid)).name},
                                      {"type", kCanxTypes[static_cast<int>(item.type)]}});
    const auto add = [channel](const char* name, int value) {
        setXmlAttribute(channel, name, wxString::Format("%d", value));
    };
    add("byteOffset", item.bytePosition);
    if (item.isBitField()) {
        add("bitCount", item.bitCount());
        add("bitPosition", item.bitPosition());
    }
    // The file tells the receiver how to undo the scaling.
    if (item.multiplier != 1)
        add("divider", item.multiplier);
    if (item.divider != 1)
        add("multiplier", item.divider);
    if (item.offset != 0 && !item.isBitField())
        add("offset", -(item.offset * item.divider / item.multiplier));
}

} // namespace

eStatus saveCanStream(const eMemoryMap& map, const wxString& path)
{
    wxXmlDocument document;
    wxXmlNode* root = createXmlRoot(document, "UserCANStream", {{"version", kWrittenVersion}});
    writeTablesXML(addXmlChild(root, "tables"), map.findTable(tables::userCANStream));
    return saveXmlFile(document, path);
}

// `wasConverted` is set only once all checks have passed, and `lostChannels`, which may be null,
// is filled only for a converted file. After a failure both are as the caller left them.
eStatus loadCanStream(eMemoryMap& map, const wxXmlDocument& document, bool& wasConverted,
                      std::vector<wxString>* lostChannels)
{
    // A file without a version counts as 1.0 and is converted. Text that is not a number is
    // refused.
    const std::optional<double> version = parseTypedNumber(getXmlAttribute(document.GetRoot(), "version", "1.0"));
    if (!version)
        return eStatus::failure(getText(eText::UnknownFileVersion));
    // A later layout of the block would reach the ECU as if it were this one.
    if (*version >= kFirstVersionAfterOurs)
        return eStatus::failure(
            getText(eText::UnknownFileVersion) +
            formatText(eText::CanStreamVersionBeyond, getXmlAttribute(document.GetRoot(), "version"), kWrittenVersion));
    // Has to come before the next check, which reads the name of the map's own table.
    if (userCanBlock(map).empty())
        return eStatus::failure(getText(eText::CanStreamNeedsNewerFirmware));
    if (!holdsWholeTable(document.GetRoot(), map.findTable(tables::userCANStream)->name))
        return refusal(getText(eText::CanStreamIncomplete));

    // Whatever the file's tables change lands in the copy, and only the CAN block is taken over
    // from it at the end.
    eMemoryMap scratch(map);
    loadTablesXML(scratch, document, false);
    eUserCanStream stream(userCanBlock(scratch));
    if (!stream.isWellFormed())
        return refusal(getText(eText::CanStreamOverlap));
    wasConverted = *version < kFirstVersionWithGuids;
    if (wasConverted) {
        // `stream` works on the scratch block itself, so the converted guids are part of what is
        // copied below.
        std::vector<wxString> lost = convertV2Channels(stream);
        if (lostChannels)
            *lostChannels = std::move(lost);
    }
    std::ranges::copy(userCanBlock(scratch), userCanBlock(map).begin());
    return {};
}

eStatus exportCanx(const eUserCanStream& stream, int messageIndex, const wxString& path)
{
    const eUserCANMessage message = stream.message(messageIndex);
    const wxString identifier = wxString::Format("%X", message.identifier);
    wxXmlDocument document;
    wxXmlNode* mob = addXmlChild(createXmlRoot(document, "CANbuseXport"), "mob",
                                 {{"id", "m_" + identifier},
                                  {"canbusID", identifier},
                                  {"isExtMsg", message.extended ? "1" : "0"},
                                  {"width", "1"}});
    wxXmlNode* frame = addXmlChild(mob, "frame", {{"frequency", kCanxFrequencies[message.rateCode]}});
    for (int index = message.first; index < message.end(); ++index) {
        // Items with a zero multiplier or divider have no inverse scaling, and `addCanxChannel`
        // would divide by the multiplier, so they are left out of the export.
        if (const eUserCANChannel item = stream.item(index); item.multiplier != 0 && item.divider != 0)
            addCanxChannel(frame, item);
    }
    return saveXmlFile(document, path);
}
