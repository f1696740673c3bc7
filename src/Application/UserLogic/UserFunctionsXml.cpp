/*
 * Converts the user functions block to and from XML, with functions and operators as two kinds of
 * element in one list. An operator's id is its pool index, and a function refers to its operators
 * by start index and count, so both keep their pool positions in the file. Loading fills a zeroed
 * buffer with the functions, then the operators, then drops the runs that cannot be used, and only
 * then replaces the live block. What had to be skipped is collected along the way and returned as
 * a warning.
 */
#include "Application/UserLogic/UserFunctionRecords.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <algorithm>
#include <array>

namespace {

// The cast lets enums and bools share one integer format; true is written as 1.
template <typename Number>
wxString decimal(Number number)
{
    return wxString::Format("%d", static_cast<int>(number));
}

// The attribute names must match those that `loadFunction` reads, because a missing attribute
// loads as 0.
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

/// What is skipped, for the warning.
class eSkipped {
public:
    void function(int function, const wxString& name, eText why)
    {
        // Records both the function and a line of text, while `element` adds only a line. A
        // warning can therefore come with an empty set of functions. The text counts functions
        // from 1.
        m_functions.insert(function);
        note(formatText(why, function + 1, quoted(name)));
    }

    /// `orphan` names the kind of element.
    void element(eText orphan, int id, const wxString& name) { note(formatText(orphan, id, quoted(name))); }

    // Moves the set out, so it can be called only on an object that is given up.
    eSkippedFunctions result() &&
    {
        if (m_lines.empty())
            return {};
        return {std::move(m_functions), getText(eText::UserFunctionsLeftEmpty) + "\n" + joinStrings(m_lines, "\n")};
    }

private:
    static wxString quoted(const wxString& name) { return name.empty() ? wxString() : " (\"" + name + "\")"; }
    void note(const wxString& line) { m_lines.push_back(line); }

    std::set<int> m_functions;
    std::vector<wxString> m_lines;
};

// Leaves the pool alone: the operators may also belong to another function's run.
void clearFunction(std::span<std::uint8_t> block, int function)
{
    writeFunctionRecord(block, function, {});
    writeStoredRun(block, function, {});
}

void loadFunction(std::span<std::uint8_t> block, const wxXmlNode* element, eSkipped& skipped)
{
    const auto number = [element](const char* name) { return getXmlAttributeInt(element, name, 0); };
    const int function = number("id");
    const wxString name = getXmlAttribute(element, "name");
    if (function < 0 || function >= eUserFunctions::kFunctionCount) {
        skipped.element(eText::UserFunctionElementOrphan, function, name);
        return;
    }
    const ePoolRun run{number("opStartIdx"), number("numOps")};
    // The run is written and read back to learn whether the record can hold it. Values that come
    // back changed would claim other operators than the file meant, so the function is emptied
    // instead.
    writeStoredRun(block, function, run);
    if (readStoredRun(block, function) != run) {
        clearFunction(block, function);
        skipped.function(function, name, eText::UserFunctionOverfull);
        return;
    }
    writeFunctionRecord(block, function,
                        {.name = name,
                         .output = number("output"),
                         .invert = (number("invert") & 1) != 0,
                         .action = static_cast<eUserFunctionAction>(number("action")),
                         .value = number("value")});
}

void loadOperator(std::span<std::uint8_t> block, const wxXmlNode* element, eSkipped& skipped)
{
    const auto number = [element](const char* name) { return getXmlAttributeInt(element, name, 0); };
    const int poolIndex = number("id");
    // Ids 0 to 31 exist. No function is named in the warning, since an operator element does not
    // say which one it belongs to.
    if (poolIndex < 0 || poolIndex >= eUserFunctions::kPoolSize) {
        skipped.element(eText::UserOperatorElementOrphan, poolIndex, {});
        return;
    }
    writeOperatorRecord(block, poolIndex,
                        {.code = static_cast<eUserOperatorCode>(number("operator")),
                         .channelIdx = number("channelIdx"),
                         .value = number("value"),
                         .timeOn = number("timeOn"),
                         .timeOff = number("timeOff"),
                         .flags = number("flags"),
                         .orGroup = number("orGroup")});
}

/// A function whose run leaves the pool would have the firmware read past it. It is emptied, and so are the pool
/// entries that only it claimed.
void dropUnusableRuns(std::span<std::uint8_t> block, eSkipped& skipped)
{
    std::vector<ePoolRun> dropped;
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function) {
        const ePoolRun run = readStoredRun(block, function);
        if (readUsableRun(block, function) == run)
            continue;
        // The name is needed for the warning and must be read before the record is cleared.
        const wxString name = readFunctionRecord(block, function).name;
        clearFunction(block, function);
        dropped.push_back(run);
        skipped.function(function, name, eText::UserFunctionBeyondPool);
    }
    // Claims are gathered only after all bad runs are gone, so that they come from the surviving
    // functions alone.
    std::array<bool, eUserFunctions::kPoolSize> claimed{};
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function) {
        const ePoolRun run = readUsableRun(block, function);
        std::fill_n(claimed.begin() + run.first, run.count, true);
    }
    for (const ePoolRun& run : dropped) {
        // The end is cut to the pool: a dropped run {30, 5} covers entries 30 and 31. If a
        // surviving run {28, 3} claims entry 30, only 31 is zeroed.
        for (int poolIndex = run.first; poolIndex < std::min(run.first + run.count, eUserFunctions::kPoolSize);
             ++poolIndex) {
            if (!claimed[poolIndex])
                writeOperatorRecord(block, poolIndex, {});
        }
    }
}

eSkippedFunctions loadBlock(std::span<std::uint8_t> block, const wxXmlNode* list)
{
    eSkipped skipped;
    for (const wxXmlNode* element : xmlChildren(list, "function"))
        loadFunction(block, element, skipped);
    for (const wxXmlNode* element : xmlChildren(list, "operator"))
        loadOperator(block, element, skipped);
    // Has to come last. It needs every stored run, and operators loaded after it would refill the
    // entries it has zeroed.
    dropUnusableRuns(block, skipped);
    return std::move(skipped).result();
}

} // namespace

void eUserFunctions::saveXML(wxXmlNode* parent, const std::set<int>& functions) const
{
    const auto bytes = block();
    if (functions.empty() || bytes.empty())
        return;
    // Keeps only the indices 0 to 11: from {-1, 3, 12} just 3 is saved.
    const std::vector<int> existing(functions.lower_bound(0), functions.lower_bound(kFunctionCount));
    wxXmlNode* list = addXmlChild(parent, "userFunctions", {{"ver", "1"}});
    // The usable run is saved, so a damaged one does not reach the file.
    for (const int function : existing)
        saveFunction(list, function, readFunctionRecord(bytes, function), readUsableRun(bytes, function));
    for (const int function : existing) {
        const ePoolRun run = readUsableRun(bytes, function);
        // A run {4, 2} writes operators with ids 4 and 5, even when the functions before it are
        // not saved.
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

eSkippedFunctions eUserFunctions::loadXML(const wxXmlNode* root)
{
    if (!hasBlock())
        return {};
    // Starting from zeros means that functions absent from the file end up empty instead of
    // keeping their old settings.
    std::array<std::uint8_t, kBlockSize> loaded{};
    eSkippedFunctions skipped = loadBlock(loaded, findXmlChild(root, "userFunctions"));
    std::ranges::copy(loaded, block().begin());
    return skipped;
}
