/*
 * Builds two modal property dialogs, one for a CAN message and one for a channel in it. Rows are
 * bound to the addresses of the by-value parameters or of locals, so the caller's object stays as
 * it was and the result is returned only on acceptance. In both, an updateRows lambda adapts
 * ranges and visible rows to the current values, once before the dialog is shown and again when a
 * deciding row changes.
 */
#include "UI/UserLogic/CanDialogs.h"

#include "Application/Definitions/LogMap.h"
#include "Application/UserLogic/CanDescriptions.h"
#include "UI/Widgets/PropertyWindow.h"

namespace {

constexpr int kDialogWidth = 450;
constexpr eColour kDataColour{238, 204, 255};
constexpr eColour kChannelColour{238, 255, 238};
constexpr eColour kTypeColour{255, 255, 221};
constexpr eColour kPositionColour{255, 221, 255};
constexpr eColour kScaleColour{221, 255, 255};
constexpr eColour kBitsColour{221, 221, 255};

// The maximum has to change before the number is stored again, so that storing works with the new
// range; the row is refreshed last to show the result.
void setMaximum(ePropertyWindow& window, ePropertyItem& row, int maximum)
{
    row.range.maximum = maximum;
    row.storeNumber(row.number());
    window.refreshItem(row);
}

} // namespace

std::optional<eUserCANMessage> editCanMessage(wxWindow* parent, eUserCANMessage message)
{
    ePropertyWindow window(parent, "User CAN Message");
    // A reference into the window, used again by updateRows after more rows have been added, so it
    // must stay valid while the window grows.
    ePropertyItem& identifier =
        window.addItem(ePropertyItem::hexadecimal("Message ID(HEX)", &message.identifier, 0, message.maxIdentifier()));
    window.addItem({"DLC", &message.dlc, 1, 8});
    window.addItem({"Extended ID", &message.extended});
    window.addItem({"RX msg", &message.isRx});
    const ePropertyItem& rate = window.addItem({"Update interval", canRateChoices(), &message.rateCode});
    const ePropertyItem& timeout = window.addItem({"Timeout interval", canTimeoutChoices(), &message.timeoutCode});
    for (int index = 0; int& byte : message.defaultData)
        window.addItem(ePropertyItem::hexadecimal(wxString::Format("Byte[%d](HEX)", index++), &byte, 0, 255),
                       kDataColour);

    const auto updateRows = [&] {
        setMaximum(window, identifier, message.maxIdentifier());
        // A sent message has an update interval and a received one a timeout, so exactly one of
        // the two rows is visible.
        window.showProperty(rate, !message.isRx);
        window.showProperty(timeout, message.isRx);
    };
    updateRows();
    window.updateValue = [&](const ePropertyItem& changed) {
        // The check boxes are the extended flag, which the identifier's maximum is refreshed for,
        // and the direction, which swaps the interval rows. Other rows affect nothing but
        // themselves.
        if (changed.kind == ePropertyKind::CheckBox)
            updateRows();
    };
    return window.fitToContent(kDialogWidth) ? std::optional(message) : std::nullopt;
}

std::optional<eUserCANChannel> editCanChannel(wxWindow* parent, eUserCANChannel item, bool isRx)
{
    // The rows edit plain ints, so the type and the bit range live in locals until they are put
    // back into the item. The position is cut to 7 to fit its row's range.
    int type = static_cast<int>(item.type);
    int bitPosition = std::min(item.bitPosition(), 7);
    int bitCount = item.bitCount();

    ePropertyWindow window(parent, isRx ? "User CAN Message Rx" : "User CAN Message Tx");
    window.addItem(isRx ? ePropertyItem("Log channel", canRxChannelChoices(g_logMap), &item.guid)
                        : ePropertyItem::channelByGuid("Log channel", &item.guid),
                   kChannelColour);
    const ePropertyItem& typeRow = window.addItem({"Data type", canDataTypeChoices(), &type}, kTypeColour);
    window.addItem({"Byte pos", &item.bytePosition, 0, 7}, kPositionColour);
    window.addItem({"Multiplier", &item.multiplier, 1, 255}, kScaleColour);
    window.addItem({"Divider", &item.divider, 1, 255}, kScaleColour);
    const ePropertyItem& offsetRow = window.addItem({"Offset", &item.offset, INT16_MIN, INT16_MAX}, kScaleColour);
    const ePropertyItem& positionRow = window.addItem({"Bit position", &bitPosition, 0, 7}, kBitsColour);
    ePropertyItem& countRow = window.addItem({"Num bits", &bitCount, 1, 8}, kBitsColour);

    const auto updateRows = [&] {
        // Must come first, as the isBitField() calls below have to answer for the newly chosen
        // type.
        item.type = static_cast<eCanDataType>(type);
        // Keeps a bit field inside its byte: position 5 leaves at most 3 bits, position 7 just
        // one.
        setMaximum(window, countRow, 8 - bitPosition);
        window.showProperty(offsetRow, !item.isBitField());
        window.showProperty(positionRow, item.isBitField());
        window.showProperty(countRow, item.isBitField());
    };
    updateRows();
    window.updateValue = [&](const ePropertyItem& changed) {
        // Rows are recognised by address. The count row is left out because no other row depends
        // on it.
        if (&changed == &typeRow || &changed == &positionRow)
            updateRows();
    };
    if (!window.fitToContent(kDialogWidth))
        return std::nullopt;
    // "No channel" is -1 to the picker and 0 to the ECU.
    item.guid = std::max(item.guid, 0);
    // item.type is already current here, since updateRows ran at the start and after each change
    // of type. For other types the two locals are dropped.
    if (item.isBitField())
        item.setBitRange(bitPosition, bitCount);
    return item;
}
