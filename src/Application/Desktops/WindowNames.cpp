/*
 * Turns the names kept in the desktops file back into windows, and words the titles of block
 * windows. A tag first becomes a kind, and the kind then decides how the second name is checked:
 * against the log map, against a range, or not at all. Blocks are found by searching the
 * configuration tree instead. A name that cannot be matched gives `nullopt` or null, so callers
 * must expect a stored window to be absent.
 */
#include "Application/Desktops/WindowNames.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Desktops/LogPages.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Numbers.h"

namespace {

// A channel without the gauge flag is passed over even if its name fits. Of several channels with
// one name, the first wins.
std::optional<eWindowId> resolveGauge(const wxString& userName, const eLogMap& logMap)
{
    for (int index = 0; index < logMap.channelCount(); ++index)
        if (logMap.channels[index].gauge && logMap.channels[index].userName == userName)
            return eWindowId::gauge(userName, index);
    return std::nullopt;
}

std::optional<eWindowId> resolveLogGroup(const wxString& name, const eLogMap& logMap)
{
    const eWindowId id = eWindowId::logGroup(name);
    const bool isUserGroup = id.number != 0;
    // User groups are accepted without asking the log map; every other group must be found there.
    return isUserGroup || logMap.findLogGroup(name) ? std::optional(id) : std::nullopt;
}

std::optional<eWindowId> resolveLogGraph(const wxString& number)
{
    // Text that is no number becomes 0, which the range check below rejects just like a page above
    // `kMaxLogPages`.
    const int n = parseInt(number).value_or(0);
    return n >= 1 && n <= kMaxLogPages ? std::optional(eWindowId::logGraph(n)) : std::nullopt;
}

// Searches depth first, a node before its children, and returns the first match. `key` selects the
// member to compare, so one search serves both window names and tree labels. The result points
// into the tree and is not owned by the caller.
const eParamBlock* findWindowBlock(const eTreeNode& node, wxString eParamBlock::*key, const wxString& name)
{
    const bool hasWindow = node.kind == eNodeKind::ParamBlock || node.kind == eNodeKind::Table;
    // The kind is tested first because `asBlock()` is dereferenced here. A node that fails the
    // test still has its children searched.
    if (hasWindow && node.existsOnRunningModel() && node.asBlock()->*key == name)
        return node.asBlock();
    for (const auto& child : node.children())
        if (const eParamBlock* block = findWindowBlock(*child, key, name))
            return block;
    return nullptr;
}

} // namespace

wxString blockWindowTitle(const eParamBlock& block, const wxString& itemName, const eMemoryMap& model)
{
    wxString title = (block.parentName.empty() ? itemName : block.parentName) + " - " + block.windowName;
    // Only a variable that the model knows as a table adds a unit to the title.
    if (const eMemoryMapTblEntry* table = model.findTable(block.variable))
        title += " [" + table->getUnit() + "]";
    return title;
}

std::optional<eWindowId> resolveWindowId(const wxString& tag, const wxString& secondName, const eLogMap& logMap)
{
    switch (windowKindOfTag(tag).value_or(eWindowKind::None)) {
    case eWindowKind::Gauge:
        return resolveGauge(secondName, logMap);
    case eWindowKind::LogGroup:
        return resolveLogGroup(secondName, logMap);
    case eWindowKind::LogGraph:
        return resolveLogGraph(secondName);
    case eWindowKind::Scatter:
        // Every second name but "0" gives the second plot.
        return eWindowId::scatter(secondName == "0" ? 0 : 1);
    case eWindowKind::Scope:
        return eWindowId::scope();
    case eWindowKind::Dyno:
        return eWindowId::dyno();
    case eWindowKind::TuneDisplay:
        return eWindowId::tuneDisplay();
    case eWindowKind::Autotune:
        return eWindowId::autotune();
    case eWindowKind::Comparator:
        return eWindowId::comparator();
    // An unknown tag arrives here as `None`.
    default:
        return std::nullopt;
    }
}

// The whole search runs by window name before it runs again by label, so a label never wins over a
// matching window name. Only top-level items called `itemName` are entered, and if several share
// that name, each is tried in turn.
const eParamBlock* resolveWindowBlock(const wxString& name, const wxString& itemName, const eConfigTreeStructure& tree)
{
    // Some files name a block by its label in the tree.
    for (wxString eParamBlock::*key :
         {&eParamBlock::windowName, static_cast<wxString eParamBlock::*>(&eTreeNode::name)})
        for (const auto& item : tree.items)
            if (const eParamBlock* block = item->name == itemName ? findWindowBlock(*item, key, name) : nullptr)
                return block;
    return nullptr;
}
