/*
 * Flattens the configuration tree, the log windows and the gauges into one list, in which entries
 * name their parent by its position. The builder adds parents before their children and puts
 * windows under the category started last. buildTreeIndex runs it from the tree to the gauges;
 * labelUserFunctions can then relabel function entries in place, and listTreeHelpItems builds a
 * list just to collect the help of its windows.
 */
#include "Application/ProjectTree/TreeIndex.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/HelpName.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Desktops/LogPages.h"
#include "Application/Settings/Strategies.h"
#include "Application/UserLogic/UserFunctions.h"

#include <algorithm>

namespace {

constexpr const char* kMiscHelpScope = "\\MiscElements.xml";
constexpr const char* kHiddenNodeName = "Debug variables";

constexpr std::pair<const char*, const char*> kWizardIcons[] = {
    {"eUserCANStream", "canStream"},
    {"ePassword", "password"},
    {"eAutotune", "autotune"},
    {"eComment", "comment"},
};

wxString iconOf(const eTreeNode& node)
{
    if (node.kind == eNodeKind::Wizard) {
        for (const auto& [windowClass, icon] : kWizardIcons)
            if (node.asBlock()->wndClass == windowClass)
                return icon;
    }
    return node.icon;
}

// A function is listed even under the hidden name. An unlisted node hides its whole subtree, since
// addNode goes no further down.
bool isListed(const eTreeNode& node)
{
    const bool dependsOnModel = node.kind == eNodeKind::ParamBlock || node.kind == eNodeKind::Table;
    if (dependsOnModel && !node.existsOnRunningModel())
        return false;
    return node.kind == eNodeKind::Function || node.name != kHiddenNodeName;
}

std::vector<int> gaugeChannelsByName(const eLogMap& logMap)
{
    std::vector<int> channels;
    for (int channel = 0; channel < logMap.channelCount(); ++channel)
        if (logMap.channels[channel].gauge)
            channels.push_back(channel);
    // Sorts channel numbers rather than entries, as addGauges needs the number for the window;
    // channels with the same name keep their order.
    std::ranges::stable_sort(
        channels, [&](int a, int b) { return logMap.channels[a].userName.CmpNoCase(logMap.channels[b].userName) < 0; });
    return channels;
}

class eTreeIndexBuilder {
public:
    void addNode(const eTreeNode& node, int parent)
    {
        const int self = add(node.name, iconOf(node), parent);
        // The recursion below may grow the vector and leave this reference dangling, so the fields
        // are set before that loop.
        eTreeIndexEntry& entry = m_index[self];
        // Points into the configuration, which must live as long as this pointer is used.
        entry.node = &node;
        entry.help = {node.helpScope, node.helpPath, node.name};
        // Functions are numbered from 0 in the order they are met; those below an unlisted node
        // take no number.
        if (node.kind == eNodeKind::Function)
            entry.functionIndex = m_functionCount++;
        for (const auto& child : node.children())
            if (isListed(*child))
                addNode(*child, self);
    }

    void addLog(const eLogMap& logMap)
    {
        startCategory("Log", "logCategory", "log_");
        int number = 0;
        for (const eLogGroup& group : logMap.logGroups)
            addWindow(group.name, "log", eWindowId::logGroup(group.name), eTreeHelpRef::Subject::LogGroup, number++);
        for (int n = 1; n <= kUserLogGroupCount; ++n)
            addWindow(wxString::Format("Custom #%d", n), "log", eWindowId::userLogGroup(n));
        addWindow("Graph #1", "graph", eWindowId::logGraph(1));
        addWindow("Tune Display", "quickTune", eWindowId::tuneDisplay());
        addWindow("Scope", "scope", eWindowId::scope());
        addWindow("Dyno", "dyno", eWindowId::dyno());
        addWindow("Autotune", "autotune", eWindowId::autotune());
        // Scatter windows are numbered from 0 in their id, where graphs and custom groups start at
        // 1.
        addWindow("Scatter #1", "scatter", eWindowId::scatter(0));
        addWindow("Scatter #2", "scatter", eWindowId::scatter(1));
    }

    void addGauges(const eLogMap& logMap)
    {
        startCategory("Gauges", "gauge", "gauge_");
        for (const int channel : gaugeChannelsByName(logMap)) {
            const wxString& name = logMap.channels[channel].userName;
            addWindow(name, "gauge", eWindowId::gauge(name, channel), eTreeHelpRef::Subject::Gauge, channel);
        }
    }

    eTreeIndex take() { return std::move(m_index); }

private:
    int add(const wxString& label, const wxString& icon, int parent)
    {
        eTreeIndexEntry entry;
        entry.label = entry.help.label = label;
        entry.icon = icon;
        entry.parent = parent;
        // Path words run from the root down: Dyno below Log gets "log", then "dyno". The parent
        // must already be in the list.
        if (parent != kNoEntry)
            entry.pathWords = m_index[parent].pathWords;
        entry.pathWords.push_back(label.Lower());
        m_index.push_back(std::move(entry));
        return static_cast<int>(m_index.size()) - 1;
    }

    void startCategory(const wxString& label, const wxString& icon, const wxString& helpPrefix)
    {
        m_category = add(label, icon, kNoEntry);
        m_helpPrefix = helpPrefix;
    }

    void addWindow(const wxString& label, const wxString& icon, const eWindowId& window,
                   eTreeHelpRef::Subject subject = eTreeHelpRef::Subject::Other, int number = 0)
    {
        const int self = add(label, icon, m_category);
        m_index[self].window = window;
        // The help path is made from the label, so changing a window's label changes its help path
        // too.
        m_index[self].help = {kMiscHelpScope, m_helpPrefix + normalizeItemName(label, true), label, subject, number};
    }

    eTreeIndex m_index;
    int m_functionCount = 0;
    int m_category = kNoEntry;
    wxString m_helpPrefix;
};

} // namespace

bool eTreeIndexEntry::isBranch() const
{
    // A tree node is a branch when it has no block; other entries are branches when they have no
    // window, as the two categories do.
    return node ? node->asBlock() == nullptr : !window;
}

eTreeIndex buildTreeIndex(const eConfigTreeStructure& configuration, const eLogMap& logMap)
{
    eTreeIndexBuilder builder;
    // This test is for top items only; isListed filters what lies below them.
    for (const auto& item : configuration.items)
        if (isStrategyVisible(item->name))
            builder.addNode(*item, kNoEntry);
    builder.addLog(logMap);
    builder.addGauges(logMap);
    return builder.take();
}

void labelUserFunctions(eTreeIndex& index, const eUserFunctions& functions)
{
    for (eTreeIndexEntry& entry : index) {
        if (!entry.functionIndex || *entry.functionIndex >= eUserFunctions::kFunctionCount)
            continue;
        // Built from scratch each time, so a later call picks up a new name: index 0 gives "Fn 1",
        // or "Fn 1 (Boost)" when the function is named Boost.
        entry.label = wxString::Format("Fn %d", *entry.functionIndex + 1);
        if (const wxString name = functions.getFunctionName(*entry.functionIndex); !name.empty())
            entry.label << " (" << name << ')';
        // Only the last path word is the entry's own; those before it belong to its ancestors.
        entry.pathWords.back() = entry.label.Lower();
    }
}

std::vector<eTreeHelpRef> listTreeHelpItems(const eLogMap& logMap)
{
    std::vector<eTreeHelpRef> items;
    for (const eTreeIndexEntry& entry : buildTreeIndex({}, logMap))
        if (entry.window)
            items.push_back(entry.help);
    return items;
}
