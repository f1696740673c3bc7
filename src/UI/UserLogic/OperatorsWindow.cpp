/*
 * Lets the user edit one operator through rows bound to the fields of m_settings, a working copy
 * made from the stored record. The address of a field doubles as the key to its row, which is how
 * visibility, labels, ranges and units are changed later. The operation decides which rows are
 * shown, and the number format is worked out from the settings whenever the operation or the first
 * channel changes. record() turns the copy back into a stored operator, with the original record
 * as the second input.
 */
#include "UI/UserLogic/OperatorsWindow.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"

using enum eUserOperatorCode;

namespace {

constexpr eColour kGreen{238, 255, 238};
constexpr eColour kYellow{255, 255, 221};
constexpr eColour kRed{255, 221, 221};
constexpr eColour kViolet{255, 221, 255};
constexpr eColour kBlue{221, 221, 255};

ePropertyChoices operationChoices()
{
    ePropertyChoices choices;
    // The operator's code is also the value of its choice, so the picker writes directly what
    // code() is later compared with.
    for (int code = 0; code < eUserFunctions::kOperatorCodeCount; ++code)
        choices.push_back({eUserFunctions::getOperatorName(static_cast<eUserOperatorCode>(code)), code});
    return choices;
}

ePropertyChoices twoChoices(const char* off, const char* on)
{
    return {{off, 0}, {on, 1}};
}

} // namespace

eOperatorsWindow::eOperatorsWindow(wxWindow* parent, const eUserFunctionOperator& record)
    : ePropertyWindow(parent, "Operator function"), m_original(record), m_settings(loadOperator(record))
{
    // The rows must exist before the next two calls, which look them up by address.
    addRows();
    updateRowsForOperation();
    updateChannelLimits();
}

void eOperatorsWindow::addRows()
{
    // Adds a time row in seconds, with one decimal, steps of 0.1 and a maximum of 100. The delays
    // may be 0, while the on and off times start at 0.1.
    const auto addTime = [this](const char* label, float* seconds, double minimum, eColour colour) {
        const ePropertyItem& item = addItem({label, seconds, minimum, 100, 0.1}, colour);
        setPropertyUnits(item, "s");
        setPropertyPrecision(item, 1);
    };
    addItem({"Operation:", operationChoices(), &m_settings.operation}, kGreen);
    addItem({"Edge:", twoChoices("Rising", "Falling"), &m_settings.edge}, kYellow);
    addItem(ePropertyItem::channelByGuid("Channel #1:", &m_settings.channel1), kYellow);
    addItem(ePropertyItem::channelByGuid("Channel #2:", &m_settings.channel2), kYellow);
    addItem({"Count:", &m_settings.count, 1, 255}, kRed);
    // The ranges given here and for the constant, lower and upper values are only initial;
    // updateChannelLimits() replaces them before the constructor ends.
    addItem({"Threshold:", &m_settings.threshold, 0, 1000, 0.1}, kRed);
    addItem({"Polarity:", twoChoices("Above upper value", "Below lower value"), &m_settings.polarity}, kViolet);
    addItem({"Constant:", &m_settings.constant, 0, 1000, 1});
    addItem({"Lower value:", &m_settings.lowerValue, 0, 1000, 1}, kBlue);
    addItem({"Upper value:", &m_settings.upperValue, 0, 1000, 1}, kBlue);
    addTime("True delay:", &m_settings.trueDelay, 0, kViolet);
    addTime("False delay:", &m_settings.falseDelay, 0, kViolet);
    addTime("Time on:", &m_settings.onTime, 0.1, kBlue);
    addTime("Time off:", &m_settings.offTime, 0.1, kBlue);
    addItem({"Retrigger:", twoChoices("Do not retrigger", "Retrigger"), &m_settings.retrigger}, kViolet);
    addItem({"Default state:", twoChoices("False", "True"), &m_settings.defaultState}, kViolet);
}

void eOperatorsWindow::updateRowsForOperation()
{
    const eOperatorSettings& now = m_settings;
    const eUserOperatorCode code = now.code();
    // One entry for each row whose visibility depends on the operation; the operation itself and
    // channel 1 are absent because they stay visible. Pulse, for instance, shows the edge, count,
    // on and off times and retrigger. A new conditional row needs an entry here as well as in
    // addRows().
    const std::pair<const void*, bool> rows[] = {
        {&now.edge, now.isAmong(Pulse, Toggle)},
        {&now.channel2, now.isAmong(And, Xor) || now.isAmong(Toggle, SetResetLatch)},
        {&now.count, code == Pulse},
        {&now.threshold, code == Changed},
        {&now.polarity, code == Hysteresis},
        {&now.constant, now.isAmong(Equal, GreaterOrEqual) || now.isBitwise()},
        {&now.lowerValue, code == Hysteresis},
        {&now.upperValue, code == Hysteresis},
        {&now.trueDelay, now.isAmong(IsTrue, XorBitwise)},
        {&now.falseDelay, now.isAmong(IsTrue, XorBitwise)},
        {&now.onTime, now.isAmong(Flash, Pulse) || code == Changed},
        {&now.offTime, now.isAmong(Flash, Pulse)},
        {&now.retrigger, code == Pulse},
        {&now.defaultState, now.isAmong(Toggle, SetResetLatch)},
    };
    for (const auto& [variable, isShown] : rows)
        showProperty(itemOf(variable), isShown);

    const auto labelChannels = [&](const char* first, const char* second) {
        itemOf(&now.channel1).label = first;
        itemOf(&now.channel2).label = second;
        refreshItem(itemOf(&now.channel1));
        refreshItem(itemOf(&now.channel2));
    };
    // The last branch puts the neutral labels back, since an earlier choice of Toggle or
    // SetResetLatch may have renamed them.
    if (code == Toggle)
        labelChannels("Toggle channel:", "Set channel:");
    else if (code == SetResetLatch)
        labelChannels("Set channel:", "Reset channel:");
    else
        labelChannels("Channel #1:", "Channel #2:");
}

// The constant, threshold, lower and upper values share one format, so all four rows get the same
// range, unit and number of decimals, including those hidden at the moment.
void eOperatorsWindow::updateChannelLimits()
{
    const eOperandFormat format = operandFormat(m_settings);
    for (float* value : {&m_settings.constant, &m_settings.threshold, &m_settings.lowerValue, &m_settings.upperValue}) {
        ePropertyItem& item = itemOf(value);
        item.range = format.range;
        setPropertyUnits(item, format.unit);
        setPropertyPrecision(item, format.decimals);
    }
}

void eOperatorsWindow::OnPropertyChanged(const ePropertyItem& item)
{
    if (item.variable() == &m_settings.operation)
        updateRowsForOperation();
    // A new operation needs both updates, a new first channel only the limits. The second channel
    // has no part in this.
    if (item.variable() == &m_settings.operation || item.variable() == &m_settings.channel1)
        updateChannelLimits();
}

void eOperatorsWindow::OnOK()
{
    // A lower value of 60 with an upper value of 40 is stored as 40 and 60 after a message; equal
    // values pass. Other operations are not checked, as they do not show these two rows.
    if (m_settings.code() == Hysteresis && m_settings.lowerValue > m_settings.upperValue) {
        userPrompts().showMessage(
            {.text = getText(eText::ValuesWillBeSwapped), .caption = getText(eText::ImproperValues)});
        std::swap(m_settings.lowerValue, m_settings.upperValue);
    }
    // Runs last, so the values are in order before the base class handles the acceptance.
    ePropertyWindow::OnOK();
}
