#include "Application/UserLogic/UserFunctionRecords.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Xml.h"

#include <algorithm>
#include <array>

namespace {

template <typename Number>
wxString decimal(Number number)
{
    return wxString::Format("%d", static_cast<int>(number));
}

void saveFunction(wxXmlNode* list, int function, const eUserFunction& settings, ePoolRun run)
{
    addXmlChild(list, "function",
                {{"id", decimal(function)},
                 {"name", settings.name},
                 {"output", decimal(settings.output)},
                 {"value", decimal(settings.value)},
                 {"opStartIdx", decimal(run.first)},
                 {"numOps", decimal(run.count)},
                 {"action", decimal(settings.action)},
                 {"invert", decimal(settings.invert)}});
}

void saveOperator(wxXmlNode* list, int poolIndex, const eUserFunctionOperator& record)
{
    addXmlChild(list, "operator",
                {{"id", decimal(poolIndex)},
                 {"value", decimal(record.value)},
                 {"channelIdx", decimal(record.channelIdx)},
                 {"timeOn", decimal(record.timeOn)},
                 {"timeOff", decimal(record.timeOff)},
                 {"flags", decimal(record.flags)},
                 {"operator", decimal(record.code)},
                 {"orGroup", decimal(record.orGroup)}});
}

eStatus refusal(const wxString& reason)
{
    return eStatus::failure("The user functions cannot be loaded: " + reason + ".");
}

eStatus misplacedOperators(int function)
{
    return refusal("the operators of function " + decimal(function + 1) + " do not fit");
}

eStatus loadFunction(std::span<std::uint8_t> block, const wxXmlNode* element)
{
    const auto number = [element](const char* name) { return getXmlAttributeInt(element, name, 0); };
    const int function = number("id");
    if (function < 0 || function >= eUserFunctions::kFunctionCount)
        return refusal("there is no function with the id " + decimal(function));
    const ePoolRun run{number("opStartIdx"), number("numOps")};
    writeStoredRun(block, function, run);
    if (readStoredRun(block, function) != run)
        return misplacedOperators(function);
    writeFunctionRecord(block, function,
                        {.name = getXmlAttribute(element, "name"),
                         .output = number("output"),
                         .invert = (number("invert") & 1) != 0,
                         .action = static_cast<eUserFunctionAction>(number("action")),
                         .value = number("value")});
    return {};
}

eStatus loadOperator(std::span<std::uint8_t> block, const wxXmlNode* element)
{
    const auto number = [element](const char* name) { return getXmlAttributeInt(element, name, 0); };
    const int poolIndex = number("id");
    if (poolIndex < 0 || poolIndex >= eUserFunctions::kPoolSize)
        return refusal("there is no operator with the id " + decimal(poolIndex));
    writeOperatorRecord(block, poolIndex,
                        {.code = static_cast<eUserOperatorCode>(number("operator")),
                         .channelIdx = number("channelIdx"),
                         .value = number("value"),
                         .timeOn = number("timeOn"),
                         .timeOff = number("timeOff"),
                         .flags = number("flags"),
                         .orGroup = number("orGroup")});
    return {};
}

eStatus loadBlock(std::span<std::uint8_t> block, const wxXmlNode* list)
{
    for (const wxXmlNode* element : xmlChildren(list, "function")) {
        if (eStatus status = loadFunction(block, element); !status)
            return status;
    }
    for (const wxXmlNode* element : xmlChildren(list, "operator")) {
        if (eStatus status = loadOperator(block, element); !status)
            return status;
    }
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function) {
        if (readUsableRun(block, function) != readStoredRun(block, function))
            return misplacedOperators(function);
    }
    return {};
}

} // namespace

void eUserFunctions::saveXML(wxXmlNode* parent, const std::set<int>& functions) const
{
    const auto bytes = block();
    if (functions.empty() || bytes.empty())
        return;
    const std::vector<int> existing(functions.lower_bound(0), functions.lower_bound(kFunctionCount));
    wxXmlNode* list = addXmlChild(parent, "userFunctions", {{"ver", "1"}});
    for (const int function : existing)
        saveFunction(list, function, readFunctionRecord(bytes, function), readUsableRun(bytes, function));
    for (const int function : existing) {
        const ePoolRun run = readUsableRun(bytes, function);
        for (int poolIndex = run.first; poolIndex < run.first + run.count; ++poolIndex)
            saveOperator(list, poolIndex, readOperatorRecord(bytes, poolIndex));
    }
}

void eUserFunctions::saveAllXML(wxXmlNode* parent) const
{
    std::set<int> all;
    for (int function = 0; function < kFunctionCount; ++function)
        all.insert(function);
    saveXML(parent, all);
}

eStatus eUserFunctions::loadXML(const wxXmlNode* root)
{
    if (!hasBlock())
        return {};
    std::array<std::uint8_t, kBlockSize> loaded{};
    const eStatus status = loadBlock(loaded, findXmlChild(root, "userFunctions"));
    if (status)
        std::ranges::copy(loaded, block().begin());
    return status;
}
