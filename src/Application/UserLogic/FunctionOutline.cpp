/*
 * Turns a user function into the lines of text that a user reads, and supplies the labels for its
 * outputs and actions. outlineFunction walks the OR groups and asks describeOperator for the text
 * of each operator. That in turn unpacks the record with loadOperator, then words it either as a
 * relation with delays or as a phrase of its own. Channel names and value formats come from the
 * shared g_logMap, so the text follows the channels loaded there.
 */
#include "Application/UserLogic/FunctionOutline.h"

#include "Application/Checks/ChoiceLabels.h"
#include "Application/Checks/OutputDrivers.h"
#include "Application/Definitions/LogMap.h"
#include "Application/UserLogic/OperatorSettings.h"
#include "Common/Numbers.h"

using enum eUserOperatorCode;

namespace {

constexpr int kLastGroup = eUserFunctions::kOrGroupCount - 1;

/// By operator code, for those that have delays.
constexpr const char* kRelations[] = {" is true ", " is false ", " == ", " != ",  " < ",   " <= ", " > ",
                                      " >= ",      " and ",      " or ", " xor ", " and ", " xor "};

wxString channelName(int guid)
{
    return g_logMap.getUserName(g_logMap.getIndexByGuid(guid, true));
}

wxString valueText(const eUserFunctionOperator& record, int raw)
{
    return g_logMap.formatChannelValue(g_logMap.getIndexByGuid(record.channelIdx, true), raw);
}

wxString seconds(int tenths)
{
    // Times are stored in tenths, so 15 reads "1.5s".
    return formatFixed(tenths / 10.0, 1) + "s";
}

wxString describeRelation(const eUserFunctionOperator& record, const eOperatorSettings& settings)
{
    // The operation indexes the table directly, so the table must keep the order of the codes, and
    // the caller must first check that the operation lies between IsTrue and XorBitwise.
    wxString text = channelName(record.channelIdx) + kRelations[settings.operation];
    if (settings.isAmong(Equal, GreaterOrEqual))
        text += valueText(record, record.value);
    else if (settings.isAmong(And, Xor))
        text += channelName(record.value);
    else if (settings.isBitwise())
        text << (record.value & UINT16_MAX);
    text += "  ";
    // A delay of zero is left out; 5 adds " ,Delay T= 0.5s".
    if (record.timeOn != 0)
        text += " ,Delay T= " + seconds(record.timeOn);
    if (record.timeOff != 0)
        text += " ,Delay F= " + seconds(record.timeOff);
    return text;
}

} // namespace

wxString describeOperator(const eUserFunctionOperator& record)
{
    const eOperatorSettings settings = loadOperator(record);
    if (settings.isAmong(IsTrue, XorBitwise))
        return describeRelation(record, settings);

    const wxString name = channelName(record.channelIdx);
    // Only flash and pulse use this text. Toggle, latch and hysteresis keep other bits in these
    // fields, which would make no sense as seconds.
    const wxString times = " :" + seconds(record.timeOn) + "|" + seconds(record.timeOff);
    const char* edge = settings.edge ? ".falling" : ".rising";
    const char* defaultState = settings.defaultState ? "; default true" : "; default false";
    switch (record.code) {
    case Flash:
        return "flash " + name + times;
    case Pulse:
        return "pulse " + name + edge + times + wxString::Format(", (%dx", settings.count) +
               (settings.retrigger ? ",retrigger)" : ")");
    case Toggle:
        return "toggle " + name + edge + "; set if " + channelName(record.value) + defaultState;
    case SetResetLatch:
        return "set if " + name + "; reset if " + channelName(record.value) + defaultState;
    case Changed:
        return "changed " + name + " threshold " + valueText(record, record.value) + " :" + seconds(record.timeOn);
    case Hysteresis:
        return wxString::Format("hysteresis %s(%s, %s,%s)", settings.polarity ? " below" : " above", name,
                                valueText(record, record.value), valueText(record, hysteresisUpperValue(record)));
    // A code without a wording above still gets a line, by its plain name.
    default:
        return eUserFunctions::getOperatorName(record.code);
    }
}

std::vector<eFunctionLine> outlineFunction(const eUserFunctions& functions, int function)
{
    const std::vector<eUserFunctionOperator> operators = functions.getOperators(function);
    const int groupCount = functions.getOrGroupCount(function);
    const bool hasRoom = functions.countFreeOperators() > 0;

    std::vector<eFunctionLine> lines{{"Value ="}};
    for (int group = 0; group < groupCount; ++group) {
        wxString lead = "    ";
        // The scan covers all operators for each group, so they need not be sorted by group. The
        // index stored in the line is the position within the function, not within the group.
        for (int index = 0; index < std::ssize(operators); ++index) {
            if (operators[index].orGroup != group)
                continue;
            lines.push_back({lead + describeOperator(operators[index]), index});
            lead = "    and ";
        }
        if (hasRoom)
            lines.push_back({.text = lead + "...", .addsToGroup = group});
        if (group < kLastGroup)
            lines.push_back({"or"});
    }
    // A function without operators gets this line even when no operator is free. Otherwise it
    // offers a new group, numbered just after the last one in use: with groups 0 and 1 present it
    // adds to group 2.
    if (operators.empty() || (hasRoom && groupCount <= kLastGroup))
        lines.push_back({.text = "    ...", .addsToGroup = groupCount});
    return lines;
}

bool canMoveOperatorDown(const eUserFunctions& functions, int function, int index)
{
    const int group = functions.getOrGroup(function, index);
    // An operator alone in its group, with nothing in the next, would only change its group
    // number. With A and B in group 0 and group 1 empty, moving B turns "A and B" into "A or B".
    // The last group has nowhere to move to.
    return group < kLastGroup && (functions.countOperatorsInGroup(function, group + 1) > 0 ||
                                  functions.countOperatorsInGroup(function, group) > 1);
}

std::vector<wxString> functionOutputLabels(const eMemoryMap& map)
{
    // "Virtual" takes code 0, so the drivers count from 1 in the order of outputDrivers().
    std::vector<wxString> labels{"Virtual"};
    for (const eOutputDriver& driver : outputDrivers())
        labels.push_back(choiceLabel(map, "auxOutputs", outputLabel(driver)));
    return labels;
}

std::vector<wxString> functionActionLabels()
{
    return {"Set output only", "Set revlimiter", "Set ignition correction", "Set check engine", "Kill the engine"};
}
