#include "Application/UserLogic/FunctionOutline.h"

#include "Application/Checks/ChoiceLabels.h"
#include "Application/Definitions/LogMap.h"
#include "Application/UserLogic/OperatorSettings.h"
#include "Common/Numbers.h"

using enum eUserOperatorCode;

namespace {

constexpr int kLastGroup = eUserFunctions::kOrGroupCount - 1;

/// By operator code, for those that have delays.
constexpr const char* kRelations[] = {" is true ", " is false ", " == ", " != ",  " < ",   " <= ", " > ",
                                      " >= ",      " and ",      " or ", " xor ", " and ", " xor "};

constexpr const char* kOutputs[] = {
    "Aux 1 (5A, G21)",
    "Aux 2 (5A, G13)",
    "Aux 3 (5A, G5)",
    "Aux 4 (5A, G20)",
    "Aux 5 (5A, G12)",
    "Aux 6 (5A, G4)",
    "Injector 1 (5A, G7)",
    "Injector 2 (5A, G15)",
    "Injector 3 (5A, G23)",
    "Injector 4 (5A, G6)",
    "Injector 5 (5A, G14)",
    "Injector 6 (5A, G22)",
    "HBRIDGE1 A (6A, G2)",
    "HBRIDGE1 B (6A, G10)",
    "HBRIDGE2 A (6A, G3)",
    "HBRIDGE2 B (6A, G11)",
    "Ignition output 1 (15A, G8)",
    "Ignition output 2 (15A, G16)",
    "Ignition output 3 (15A, G9)",
    "Ignition output 4 (15A, B14)",
    "Ignition output 5 (15A, B1)",
    "Ignition output 6 (15A, G1)",
};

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
    return formatFixed(tenths / 10.0, 1) + "s";
}

wxString describeRelation(const eUserFunctionOperator& record, const eOperatorSettings& settings)
{
    wxString text = channelName(record.channelIdx) + kRelations[settings.operation];
    if (settings.isAmong(Equal, GreaterOrEqual))
        text += valueText(record, record.value);
    else if (settings.isAmong(And, Xor))
        text += channelName(record.value);
    else if (settings.isBitwise())
        text << (record.value & UINT16_MAX);
    text += "  ";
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
    if (operators.empty() || (hasRoom && groupCount <= kLastGroup))
        lines.push_back({.text = "    ...", .addsToGroup = groupCount});
    return lines;
}

bool canMoveOperatorDown(const eUserFunctions& functions, int function, int index)
{
    const int group = functions.getOrGroup(function, index);
    return group < kLastGroup && (functions.countOperatorsInGroup(function, group + 1) > 0 ||
                                  functions.countOperatorsInGroup(function, group) > 1);
}

std::vector<wxString> functionOutputLabels(const eMemoryMap& map)
{
    std::vector<wxString> labels{"Virtual"};
    for (const char* output : kOutputs)
        labels.push_back(choiceLabel(map, "auxOutputs", output));
    return labels;
}

std::vector<wxString> functionActionLabels()
{
    return {"Set output only", "Set revlimiter", "Set ignition correction", "Set check engine", "Kill the engine"};
}
