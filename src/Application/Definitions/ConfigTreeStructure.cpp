/*
 * Looks things up in the project tree and turns tables and variables into readable paths. Two
 * recursive helpers do the walking: findBelow returns the first node that passes a test, and
 * findPath assembles text while it unwinds. forEachBlock drives findBelow with a test that never
 * succeeds, and labelOf and collectParamBlocks build on it. pathOf sits on top: it tries both path
 * builders, then the axes of the model's tables, then the label. Nodes are handed out as pointers
 * into what `items` owns.
 */
#include "Application/Definitions/ConfigTreeStructure.h"

#include "Application/Parameters/MemoryMap.h"
#include "Platform/Files.h"

#include <algorithm>
#include <optional>
#include <set>

eConfigTreeStructure g_configTree;

namespace {

/// The first node below `group`, depth first, that `matches`.
template <typename Predicate>
const eTreeNode* findBelow(const eTreeNode& group, const Predicate& matches)
{
    // The group itself is not tested, so findNode has to compare the item on its own. A child is
    // tested before its own children.
    for (const auto& child : group.children()) {
        if (matches(*child))
            return child.get();
        if (const eTreeNode* found = findBelow(*child, matches))
            return found;
    }
    return nullptr;
}

const wxString& keyOf(const eTreeNode& node, bool byPath)
{
    return byPath ? node.helpPath : node.name;
}

/// How a block ends the path that is looked for; nothing when it is not the block.
using ePathEnd = std::function<std::optional<wxString>(const eParamBlock&)>;

/// The rest of a path after the item's name: the innermost group, if any, and the end.
std::optional<wxString> findPath(const eTreeNode& group, int groupLevels, const wxString& separator,
                                 const ePathEnd& endOf)
{
    // `groupLevels` is the number of group levels that may still be entered; at 0 only the blocks
    // directly below `group` are tried.
    for (const auto& child : group.children()) {
        if (const eParamBlock* block = child->asBlock()) {
            // An item's name is left out because the callers put it in front. With "/" and the end
            // "Main", a block in group "Fuel" gives "Fuel/Main", one directly in the item gives
            // "Main".
            if (const auto end = endOf(*block))
                return group.kind == eNodeKind::Item ? *end : group.name + separator + *end;
        } else if (groupLevels > 0) {
            // The inner path is passed up unchanged, which drops the outer group's name: item A
            // with groups B and C gives "C/Main" here and "A/C/Main" in the caller.
            if (auto path = findPath(*child, groupLevels - 1, separator, endOf))
                return path;
        }
    }
    return std::nullopt;
}

void dumpBlock(const eParamBlock& block, const eMemoryMap& model, std::set<wxString>& listsWritten, wxString& text)
{
    text << block.name << " \n";
    for (const eParamBlockParam& param : block.params) {
        text << param.name << " \n";
        const eMemoryMapEntry* variable = model.findVariable(param.variable);
        // The set spans the whole dump, so a value list is written below the first parameter that
        // uses it and skipped afterwards. Lists are told apart by name alone.
        if (!variable || !listsWritten.insert(variable->paramList.name).second)
            continue;
        for (const eParamListItem& item : variable->paramList.items)
            text << item.label << ' ' << item.key << '\n';
    }
}

} // namespace

const eItem* eConfigTreeStructure::findItem(const wxString& name) const
{
    // Searching from the back lets the last namesake win. findNode and findParamBlock start at the
    // front instead and go on to the next namesake when nothing below the first one matches.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item->name == name; });
    return found == items.rend() ? nullptr : found->get();
}

const eTreeNode* eConfigTreeStructure::findNode(const wxString& itemKey, const wxString& nodeKey, bool byPath) const
{
    for (const auto& item : items) {
        if (keyOf(*item, byPath) != itemKey)
            continue;
        if (byPath && item->helpPath == nodeKey)
            return item.get();
        if (const eTreeNode* found = findNodeInGroup(*item, nodeKey, byPath))
            return found;
    }
    return nullptr;
}

const eTreeNode* eConfigTreeStructure::findNodeInGroup(const eTreeNode& group, const wxString& key, bool byPath)
{
    return findBelow(group, [&](const eTreeNode& node) { return keyOf(node, byPath) == key; });
}

const eParamBlock* eConfigTreeStructure::findParamBlock(const wxString& itemName, const wxString& windowName) const
{
    const auto opensWindow = [&](const eTreeNode& node) {
        return node.asBlock() && node.asBlock()->windowName == windowName;
    };
    for (const auto& item : items) {
        if (item->name != itemName)
            continue;
        if (const eTreeNode* found = findBelow(*item, opensWindow))
            return found->asBlock();
    }
    return nullptr;
}

const eItem* eConfigTreeStructure::findTopItem(const eTreeNode& node) const
{
    for (const auto& item : items) {
        if (findBelow(*item, [&](const eTreeNode& candidate) { return &candidate == &node; }))
            return item.get();
    }
    return nullptr;
}

void eConfigTreeStructure::forEachBlock(const std::function<void(const eParamBlock&)>& visit) const
{
    for (const auto& item : items) {
        findBelow(*item, [&](const eTreeNode& node) {
            if (const eParamBlock* block = node.asBlock())
                visit(*block);
            // Returning false keeps findBelow going through the whole tree, so a visitor has no
            // way to end the walk early.
            return false;
        });
    }
}

std::vector<const eParamBlock*> eConfigTreeStructure::collectParamBlocks() const
{
    std::vector<const eParamBlock*> tableNodes;
    forEachBlock([&](const eParamBlock& block) {
        if (block.kind == eNodeKind::Table)
            tableNodes.push_back(&block);
    });
    return tableNodes;
}

wxString eConfigTreeStructure::getTablePath(const wxString& tableName, const wxString& separator) const
{
    const ePathEnd window = [&](const eParamBlock& block) {
        return block.variable == tableName ? std::optional(block.windowName) : std::nullopt;
    };
    for (const auto& item : items) {
        // One group level is allowed here, against two for variables, so a table nested deeper
        // counts as not found.
        if (const auto path = findPath(*item, 1, separator, window))
            return item->name + separator + *path;
    }
    return "Table " + tableName + " not found !";
}

wxString eConfigTreeStructure::getVariablePath(const wxString& variableName) const
{
    const ePathEnd row = [&](const eParamBlock& block) -> std::optional<wxString> {
        const auto param = std::ranges::find(block.params, variableName, &eParamBlockParam::variable);
        if (param == block.params.end())
            return std::nullopt;
        return block.name + '/' + param->name;
    };
    for (const auto& item : items) {
        if (const auto path = findPath(*item, 2, "/", row))
            return item->name + '/' + *path;
    }
    return "Variable " + variableName + " not found !";
}

wxString eConfigTreeStructure::labelOf(const wxString& name) const
{
    std::optional<wxString> label;
    forEachBlock([&](const eParamBlock& block) {
        // The first match in tree order is kept. The walk cannot be stopped, so later blocks
        // return at once.
        if (label)
            return;
        if (block.kind == eNodeKind::Table && block.variable == name)
            label = block.name;
        else if (const auto param = std::ranges::find(block.params, name, &eParamBlockParam::variable);
                 param != block.params.end())
            label = param->name;
    });
    return label.value_or(name);
}

wxString eConfigTreeStructure::pathOf(const wxString& name, const eMemoryMap* model) const
{
    // A failed lookup is recognised by its text alone, so this ending must stay identical to the
    // one in getTablePath and getVariablePath.
    const auto isFound = [](const wxString& path) { return !path.EndsWith(" not found !"); };
    for (const wxString& path : {getVariablePath(name), getTablePath(name, "/")}) {
        if (isFound(path))
            return path;
    }
    // An axis has no node of its own: it is found in the window of a table over it.
    if (!model)
        return labelOf(name);
    for (const eMemoryMapTblEntry& table : model->tables) {
        if (table.bins || (table.xBins != name && table.yBins != name))
            continue;
        // A table without a path of its own is passed over and the next one over the same axis is
        // tried. A table that uses the name for both axes is reported as its X axis.
        if (const wxString path = getTablePath(table.name, "/"); isFound(path))
            return path + (table.xBins == name ? "/X axis" : "/Y axis");
    }
    // labelOf has no depth limit, so a variable nested too deep for a path still gets its label,
    // and an unknown name comes back unchanged.
    return labelOf(name);
}

eStatus eConfigTreeStructure::dump(const wxString& path, const eMemoryMap& model) const
{
    wxString text;
    std::set<wxString> listsWritten;
    for (const auto& item : items) {
        text << item->name << " \n";
        for (const auto& child : item->children()) {
            if (const eParamBlock* block = child->asBlock())
                dumpBlock(*block, model, listsWritten, text);
        }
        text << '\n';
    }
    return safeReplace(path, text.utf8_string());
}
