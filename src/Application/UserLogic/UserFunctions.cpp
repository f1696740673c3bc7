/*
 * Reads and edits the logic programs that a memory map stores in one fixed-size block, where
 * function records claim runs of operators in a shared pool. Methods fetch the block again and go
 * through the record functions, so no decoded copy is kept between calls. Changing an operator in
 * place rewrites one pool entry, while inserting or removing one rebuilds the runs of all
 * functions and the whole pool. The searches and group methods are built on the same readers, so
 * they see a function with an unusable run as having no operators.
 */
#include "Application/UserLogic/UserFunctions.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctionRecords.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <algorithm>

// Construction only binds a reference, so both objects are ready before any dynamic initialisation
// runs.
constinit eUserFunctions g_userFunctions(g_memoryMap);
constinit eUserFunctions g_compareUserFunctions(g_compareMemoryMap);

namespace {

constexpr int kFirstVersionWithUserFunctions = 3000;

/// In the order of eUserOperatorCode.
constexpr std::array<const char*, eUserFunctions::kOperatorCodeCount> kOperatorNames{
    "Is True",
    "Is False",
    "Equal",
    "Not Equal",
    "Less",
    "Less Or Equal",
    "Greater",
    "Greater Or Equal",
    "And",
    "Or",
    "Xor",
    "And Bitwise",
    "Xor Bitwise",
    "Flash",
    "Pulse",
    "Toggle",
    "Set-reset latch",
    "Changed",
    "Hysteresis",
};

bool isIndex(int index, int count)
{
    return index >= 0 && index < count;
}

// An empty block stands for a map without user functions, so this one test covers both a missing
// table and a bad index.
bool holds(std::span<const std::uint8_t> block, int function)
{
    return !block.empty() && isIndex(function, eUserFunctions::kFunctionCount);
}

ePoolRun runOf(std::span<const std::uint8_t> block, int function)
{
    return holds(block, function) ? readUsableRun(block, function) : ePoolRun{};
}

// A negative start searches from function 0, and a start past the last function gives -1.
template <typename Predicate>
int findFunction(int start, Predicate matches)
{
    for (int function = std::max(start, 0); function < eUserFunctions::kFunctionCount; ++function) {
        if (matches(function))
            return function;
    }
    return -1;
}

} // namespace

/// Looked up every time, so that it can never outlive the definition.
std::span<std::uint8_t> eUserFunctions::block() const
{
    eMemoryMapTblEntry* table = m_map.findTable(tables::userFunctions);
    // A table longer than the block is accepted; the bytes behind the block are left alone.
    if (m_map.firmwareVersion < kFirstVersionWithUserFunctions || !table || table->bytes().size() < kBlockSize)
        return {};
    return table->bytes().first(kBlockSize);
}

eUserFunction eUserFunctions::getFunction(int function) const
{
    return holds(block(), function) ? readFunctionRecord(block(), function) : eUserFunction{};
}

void eUserFunctions::setFunction(int function, const eUserFunction& settings)
{
    if (holds(block(), function))
        writeFunctionRecord(block(), function, settings);
}

wxString eUserFunctions::getFunctionName(int function) const
{
    return hasBlock() ? getFunction(function).name : wxString::Format(" (user f %d)", function);
}

void eUserFunctions::setFunctionName(int function, const wxString& name)
{
    // The record is written as a whole, so the other settings are read first and go back
    // unchanged.
    eUserFunction settings = getFunction(function);
    settings.name = name;
    setFunction(function, settings);
}

int eUserFunctions::getNumOps(int function) const
{
    return runOf(block(), function).count;
}

std::vector<eUserFunctionOperator> eUserFunctions::getOperators(int function) const
{
    const auto bytes = block();
    const ePoolRun run = runOf(bytes, function);
    std::vector<eUserFunctionOperator> operators;
    for (int index = 0; index < run.count; ++index)
        operators.push_back(readOperatorRecord(bytes, run.first + index));
    return operators;
}

eUserFunctionOperator eUserFunctions::getOperator(int function, int index) const
{
    const ePoolRun run = runOf(block(), function);
    return isIndex(index, run.count) ? readOperatorRecord(block(), run.first + index) : eUserFunctionOperator{};
}

void eUserFunctions::setOperator(int function, int index, eUserFunctionOperator replacement)
{
    const ePoolRun run = runOf(block(), function);
    // The flag is set here, so a caller may pass a freshly built operator. A group outside 0 to 7
    // makes the call do nothing.
    replacement.flags |= eUserFunctionOperator::kInUse;
    if (isIndex(index, run.count) && isIndex(replacement.orGroup, kOrGroupCount))
        writeOperatorRecord(block(), run.first + index, replacement);
}

int eUserFunctions::countFreeOperators() const
{
    // With runs of 4, 2 and 1 operators and the rest empty, 32 - 7 = 25 entries are free.
    int free = hasBlock() ? kPoolSize : 0;
    for (int function = 0; function < kFunctionCount; ++function)
        free -= getNumOps(function);
    return free;
}

bool eUserFunctions::insertOperator(int function, int group, eUserFunctionOperator newOperator)
{
    if (!holds(block(), function) || !isIndex(group, kOrGroupCount))
        return false;
    std::vector<eUserFunctionOperator> operators = getOperators(function);
    // The two limits differ: a function with 31 operators is full even though one pool entry may
    // still be free. A bad function or group has already returned above, without a message.
    if (countFreeOperators() == 0 || operators.size() == kMaxOperatorsPerFunction) {
        userPrompts().showMessage({.text = getText(eText::NoFreeOperators), .caption = getText(eText::Information)});
        return false;
    }
    newOperator.flags |= eUserFunctionOperator::kInUse;
    newOperator.orGroup = group;
    operators.push_back(newOperator);
    replaceOperators(function, operators);
    return true;
}

void eUserFunctions::removeOperator(int function, int index)
{
    std::vector<eUserFunctionOperator> operators = getOperators(function);
    if (!isIndex(index, static_cast<int>(operators.size())))
        return;
    operators.erase(operators.begin() + index);
    replaceOperators(function, operators);
}

void eUserFunctions::removeAllOperators(int function)
{
    // Tests the stored run and not the usable one, so that a function whose run is damaged, and
    // which therefore shows no operators, still gets its run rewritten.
    if (holds(block(), function) && readStoredRun(block(), function).count > 0)
        replaceOperators(function, {});
}

/// Packs the pool anew, in function order and with zeros behind the last operator, as the firmware expects it.
void eUserFunctions::replaceOperators(int function, std::span<const eUserFunctionOperator> operators)
{
    // All operators are copied out before the first write, because the new runs may overlap
    // entries that have not been moved yet. The caller must have checked `function`, which indexes
    // this array directly.
    std::array<std::vector<eUserFunctionOperator>, kFunctionCount> all;
    for (int i = 0; i < kFunctionCount; ++i)
        all[i] = getOperators(i);
    all[function].assign(operators.begin(), operators.end());

    const auto bytes = block();
    int next = 0;
    for (int i = 0; i < kFunctionCount; ++i) {
        // Runs follow each other without gaps. If functions 0 and 1 hold 2 and 3 operators and
        // function 0 gains one, their runs become {0, 3} and {3, 3}, and entries 6 to 31 are
        // zeroed. A function without operators gets a count of 0 at the current position.
        writeStoredRun(bytes, i, {next, static_cast<int>(all[i].size())});
        for (const eUserFunctionOperator& record : all[i])
            writeOperatorRecord(bytes, next++, record);
    }
    while (next < kPoolSize)
        writeOperatorRecord(bytes, next++, {});
}

void eUserFunctions::setOrGroup(int function, int index, int group)
{
    // A bad index yields a default operator here, which `setOperator` then refuses to write.
    eUserFunctionOperator record = getOperator(function, index);
    record.orGroup = group;
    setOperator(function, index, record);
}

int eUserFunctions::countOperatorsInGroup(int function, int group) const
{
    return static_cast<int>(std::ranges::count(getOperators(function), group, &eUserFunctionOperator::orGroup));
}

int eUserFunctions::getOrGroupCount(int function) const
{
    // Gaps count too: operators in groups 0 and 3 give 4, and a function without operators gives
    // 0.
    int count = 0;
    for (const eUserFunctionOperator& record : getOperators(function))
        count = std::max(count, record.orGroup + 1);
    return count;
}

void eUserFunctions::compactOrGroups(int function)
{
    // A copy, so renumbering in the loop below does not change the groups that the ranks are
    // derived from.
    const std::vector<eUserFunctionOperator> operators = getOperators(function);
    std::set<int> groups;
    for (const eUserFunctionOperator& record : operators)
        groups.insert(record.orGroup);
    // The set is sorted, so a group's distance from its start is its new number: 0, 3 and 5 become
    // 0, 1 and 2. Operators keep their positions and the groups their relative order.
    for (int index = 0; const eUserFunctionOperator& record : operators)
        setOrGroup(function, index++, static_cast<int>(std::distance(groups.begin(), groups.find(record.orGroup))));
}

int eUserFunctions::findFunctionUsingChannel(int start, int guid) const
{
    return findFunction(start, [&](int function) {
        return std::ranges::count(getOperators(function), guid, &eUserFunctionOperator::channelIdx) > 0;
    });
}

int eUserFunctions::findFunctionByOutput(int start, int output) const
{
    // Without a block, `getFunction` returns defaults whose output is 0, so a search for output 0
    // would match the first function. The channel search needs no such test, since it then finds
    // no operators.
    return hasBlock() ? findFunction(start, [&](int function) { return getFunction(function).output == output; }) : -1;
}

wxString eUserFunctions::decorateOutputName(const wxString& label) const
{
    const wxString name = getFunctionName(parseFunctionNumber(label));
    return name.empty() ? label : label + " (" + name + ")";
}

wxString eUserFunctions::getOperatorName(eUserOperatorCode code)
{
    // The code comes from a stored record and may lie beyond the table, so it is checked before it
    // is used as an index.
    const auto index = static_cast<std::size_t>(code);
    return index < kOperatorNames.size() ? kOperatorNames[index] : "Unknown function";
}

int findFunctionNumberPos(const wxString& text)
{
    // A digit at position 0 does not count, since the result is the position before it. Zero is
    // not searched for, as a number does not begin with it.
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (const int position = text.Find(digit); position > 0)
            return position - 1;
    }
    return -1;
}

int parseFunctionNumber(const wxString& text)
{
    const int before = findFunctionNumberPos(text);
    if (before < 0)
        return -1;
    int number = 0;
    // At most two digits are read. For "Fn 12" the position before the number is 2, the text from
    // 3 on is "12", and the result is index 11. In "Fn 3 (Fan)" the space ends the number, giving
    // index 2.
    for (const wxUniChar character : text.Mid(before + 1, 2)) {
        if (character < '0' || character > '9')
            break;
        number = 10 * number + (character - '0');
    }
    return number - 1;
}
