/*
 * Lays out the data of a model as a tree with check boxes, from which the user picks variables,
 * tables and functions. The tree is one flat vector in display order, where a parent precedes its
 * descendants and `end` is the position just past the last of them. The constructor fills it from
 * the configuration tree, limited to the offered data if there is any. Afterwards toggle and
 * select set the states of items and call updateGroups to derive those of the groups, and
 * selection reads the checked items back as names and numbers.
 */
#include "Application/Projects/SelectionTree.h"

#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/Settings/Strategies.h"
#include "Application/UserLogic/UserFunctions.h"

namespace {

using enum eSelectionItem::Kind;

constexpr const char* kFunctionsItem = "Functions";

wxString variableLabel(const eParamBlockParam& param, const eMemoryMapEntry& variable)
{
    wxString value;
    if (variable.type == eEntryType::Bool)
        value = variable.getValue() != 0 ? "true" : "false";
    else if (!variable.paramList.empty())
        value = variable.getListValueLabel();
    else
        value = numberText(variable);
    // An empty value leaves the bare name, without a dangling colon.
    return value.empty() ? param.name : param.name + ": " + value;
}

bool holds(const eDataSelection& selection, const eSelectionItem& item)
{
    // Names are compared only within one kind, so a table and a variable of the same name stay
    // apart. A group matches nothing here and gets its state from updateGroups.
    return (item.kind == Variable && selection.variables.contains(item.name)) ||
           (item.kind == Table && selection.tables.contains(item.name)) ||
           (item.kind == Function && selection.functions.contains(item.function));
}

} // namespace

eSelectionTree::eSelectionTree(const eMemoryMap& model, const eDataSelection* offered)
{
    // The root is always item 0, which the calls below use as the parent. It is not closed through
    // closeGroup, so it remains even when nothing was added.
    add({.label = "Available data", .icon = "configuration"});
    for (const auto& item : g_configTree.items) {
        if (item->name == kFunctionsItem)
            addFunctions(model, offered);
        else if (isStrategyVisible(item->name))
            addNode(*item, 0, model, offered);
    }
    // add() gave the root an end of 1; only now is the full size known.
    m_items.front().end = static_cast<int>(m_items.size());
    // Everything offered starts out checked.
    if (offered)
        select(*offered);
}

int eSelectionTree::add(eSelectionItem item)
{
    const int position = static_cast<int>(m_items.size());
    // A new item spans only itself, which is already right for a leaf. A group gets its real end
    // in closeGroup.
    item.end = position + 1;
    m_items.push_back(std::move(item));
    return position;
}

/// A group that got no items is dropped.
void eSelectionTree::closeGroup(int group)
{
    // Positions are used instead of references because adding items can move the vector's storage.
    // A group at 5 with items 6 and 7 ends at 8. If its end is 6, it is empty and also the last
    // item, so pop_back removes the right one.
    m_items[group].end = static_cast<int>(m_items.size());
    if (m_items[group].end == group + 1)
        m_items.pop_back();
}

void eSelectionTree::addNode(const eTreeNode& node, int parent, const eMemoryMap& model, const eDataSelection* offered)
{
    // Leaves out the whole branch, not just this node.
    if (!node.existsOnRunningModel())
        return;
    if (node.kind == eNodeKind::Table) {
        const eMemoryMapTblEntry* table = model.findTable(node.asBlock()->variable);
        if (table && (!offered || offered->tables.contains(table->name)))
            add({.kind = Table, .label = node.name, .icon = node.icon, .name = table->name, .parent = parent});
        return;
    }
    // The group is added before it is known whether anything will go into it. As inner groups
    // close first, a branch that holds only empty groups vanishes from the bottom up.
    const int group = add({.label = node.name, .icon = node.icon, .parent = parent});
    if (node.kind == eNodeKind::ParamBlock)
        addVariables(*node.asBlock(), group, model, offered);
    for (const auto& child : node.children())
        addNode(*child, group, model, offered);
    closeGroup(group);
}

void eSelectionTree::addVariables(const eParamBlock& block, int parent, const eMemoryMap& model,
                                  const eDataSelection* offered)
{
    // One block can show a variable in several places, but it is listed once, under its first
    // label. Another block lists it again, since the set belongs to this call.
    std::set<wxString> added;
    for (const eParamBlockParam& param : block.params) {
        const eMemoryMapEntry* variable = model.findVariable(param.variable);
        // The password variables are never listed, so they cannot be chosen here even if they are
        // among the offered ones.
        if (!variable || isPasswordVariable(*variable) || (offered && !offered->variables.contains(param.variable)))
            continue;
        if (added.insert(param.variable).second)
            add({.kind = Variable,
                 .label = variableLabel(param, *variable),
                 .icon = "variableView",
                 .name = param.variable,
                 .parent = parent});
    }
}

void eSelectionTree::addFunctions(const eMemoryMap& model, const eDataSelection* offered)
{
    // The view can also edit, which naming does not.
    const eUserFunctions functions(const_cast<eMemoryMap&>(model));
    const int group = add({.label = kFunctionsItem, .icon = "function", .parent = 0});
    // Without a function block the loop does not run, and closeGroup drops the group again.
    // Functions count from 0 inside and from 1 in the label, so function 0 is shown as "Fn 1".
    for (int function = 0; functions.hasBlock() && function < eUserFunctions::kFunctionCount; ++function) {
        if (!offered || offered->functions.contains(function))
            add({.kind = Function,
                 .label = functions.decorateOutputName(wxString::Format("Fn %d", function + 1)),
                 .icon = "function",
                 .function = function,
                 .parent = group});
    }
    closeGroup(group);
}

void eSelectionTree::toggle(int item)
{
    // A partly checked group becomes checked, and only a fully checked one is cleared.
    const auto state = m_items[item].state == eCheckState::Checked ? eCheckState::Unchecked : eCheckState::Checked;
    // The range from the item to its end covers all its descendants, and for a leaf only itself.
    // Groups above the item are brought up to date by updateGroups.
    for (int below = item; below < m_items[item].end; ++below)
        m_items[below].state = state;
    updateGroups();
}

std::optional<int> eSelectionTree::select(const eDataSelection& selection)
{
    // Replaces the earlier choice, as items outside the selection are unchecked. The result is the
    // topmost chosen position, or nothing if the tree has none of the selection. A variable listed
    // under several blocks is checked in each of them.
    std::optional<int> first;
    for (int position = 0; position < std::ssize(m_items); ++position) {
        const bool isChosen = holds(selection, m_items[position]);
        m_items[position].state = isChosen ? eCheckState::Checked : eCheckState::Unchecked;
        if (isChosen && !first)
            first = position;
    }
    updateGroups();
    return first;
}

void eSelectionTree::updateGroups()
{
    // Backwards, so that children are settled before their parent.
    for (int group = static_cast<int>(m_items.size()) - 1; group >= 0; --group) {
        eSelectionItem& item = m_items[group];
        // Steps from child to child by jumping to each one's end, so grandchildren are passed
        // over. A leaf has no children and keeps its state.
        for (int child = group + 1; child < item.end; child = m_items[child].end) {
            const eCheckState state = m_items[child].state;
            // The first child sets the state and a differing one makes it Partly. This then
            // sticks: after Checked and Unchecked, a third Checked child differs from Partly and
            // gives Partly again.
            item.state = child == group + 1 || state == item.state ? state : eCheckState::Partly;
        }
    }
}

eDataSelection eSelectionTree::selection() const
{
    eDataSelection selection;
    for (const eSelectionItem& item : m_items) {
        // Partly occurs only on groups, and a checked group adds nothing itself, because its items
        // are visited in their own right. The sets merge a variable that is checked in two blocks.
        if (item.state != eCheckState::Checked)
            continue;
        if (item.kind == Variable)
            selection.variables.insert(item.name);
        else if (item.kind == Table)
            selection.tables.insert(item.name);
        else if (item.kind == Function)
            selection.functions.insert(item.function);
    }
    return selection;
}
