/*
 * Turns the codes and fields of user CAN messages into text, choice lists and colours for display.
 * The choice lists pair each label with the code or guid that is stored, while the describe
 * functions go the other way and look the stored values up in the same rate table, a separate type
 * table and `g_logMap`. The order of the entries in these tables is therefore part of the data
 * format.
 */
#include "Application/UserLogic/CanDescriptions.h"

#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Settings/Colours.h"

#include <algorithm>

namespace {

// The position is the rate code, so reordering would change the meaning of stored messages.
constexpr const char* kRates[] = {"10 ms", "20 ms", "50 ms", "100 ms", "500 ms"};

// Indexed by the numeric value of an item's type. Value 0, "CONST", has a name here but is not
// offered by `canDataTypeChoices`.
constexpr const char* kDataTypeNames[] = {
    "CONST",
    "8bits unsigned",
    "8bits signed",
    "16bits signed big endian",
    "16bits signed little endian",
    "16bits unsigned big endian",
    "16bits unsigned little endian",
    "",
};

constexpr const char* kRxChannelPrefixes[] = {
    "gpsSpeed",
    "wheelSpeed",
    "canSwitch",
    "CANain",
    "drivenSpeed",
    "undrivenSpeed",
    "vssSpeed",
    "canBusRevLimiterTarget",
    "rotarySwitchCAN",
    "wboLambda",
    "lateralG",
    "CLT",
    "IAT",
};

// Prefixes let one entry cover a numbered family of channels. "RPM2nd" is compared whole, so that
// other names starting with RPM stay out.
bool canBeReceived(const eLogMapEntry& channel)
{
    if (channel.isDebug() || channel.userName == "None")
        return false;
    return channel.name == "RPM2nd" ||
           std::ranges::any_of(kRxChannelPrefixes, [&](const char* start) { return channel.name.StartsWith(start); });
}

wxString decimal(int number)
{
    return wxString::Format("%d", number);
}

} // namespace

ePropertyChoices canRateChoices()
{
    ePropertyChoices choices;
    for (int code = 0; code < std::ssize(kRates); ++code)
        choices.push_back({kRates[code], code});
    return choices;
}

ePropertyChoices canTimeoutChoices()
{
    return {{"No timeout", 0}, {"100 ms", 1}, {"500 ms", 2}, {"1000 ms", 3}};
}

ePropertyChoices canDataTypeChoices()
{
    return {{"8 bits unsigned", 1},
            {"8 bits signed", 2},
            {"16 bits signed big endian", 3},
            {"16 bits signed little endian", 4},
            {"16 bits unsigned big endian", 5},
            {"16 bits unsigned little endian", 6},
            {"Bitfield", 7}};
}

ePropertyChoices canRxChannelChoices(const eLogMap& map)
{
    ePropertyChoices choices;
    // Index 0 is left out of the choices. The guid is stored rather than the index, so a choice
    // does not depend on the order of the map.
    for (int index = 1; index < map.channelCount(); ++index) {
        if (const eLogMapEntry& channel = map.getEntry(index); canBeReceived(channel))
            choices.push_back({channel.userName, channel.guid});
    }
    sortChoicesByLabel(choices);
    return choices;
}

wxString canIdentifierText(const eUserCANMessage& message)
{
    return wxString::Format("%Xh", message.identifier);
}

std::vector<wxString> describeCanMessage(const eUserCANMessage& message)
{
    wxString data;
    for (int index = 0; index < message.dlc; ++index)
        data += wxString::Format("%02X  ", message.defaultData[index]);
    // A rate code beyond the table gives an empty cell instead of reading past its end. Two data
    // bytes of 1 and 255 show as "01  FF  ".
    return {canIdentifierText(message),
            decimal(message.dlc),
            data,
            message.rateCode < std::ssize(kRates) ? kRates[message.rateCode] : "",
            message.extended ? "Yes" : "No",
            message.isRx ? "RX" : "TX"};
}

std::vector<wxString> describeCanItem(const eUserCANChannel& item)
{
    return {g_logMap.getEntry(g_logMap.getIndexByGuid(item.guid)).userName,
            kDataTypeNames[static_cast<int>(item.type)],
            decimal(item.bytePosition),
            decimal(item.multiplier),
            decimal(item.divider),
            item.isBitField() ? wxString("NA") : decimal(item.offset)};
}

eColour userCanItemColour(int position)
{
    // Steps of 55 degrees set neighbours apart, and the hues repeat only after 72 items.
    // Saturation grows with the position, so item 7, with a hue of 25, also differs in strength
    // from item 0.
    return hsvToColour(static_cast<float>(55 * position % 360), 0.1F + static_cast<float>(position) / 64, 1);
}
