// Label: whole
#include "Application/Definitions/TreeNode.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Cancelling.h"

#include <set>
#include <typeinfo>

namespace {

using enum eCommandId;

bool isSamePicture(const wxImage& one, const wxImage& other)
{
    return one.GetSize() == other.GetSize() &&
           std::equal(one.GetData(), one.GetData() + std::ptrdiff_t{3} * one.GetWidth() * one.GetHeight(),
                      other.GetData());
}

class WindowTools : public eAppFixture, public testing::WithParamInterface<bool> {
protected:
    /// Presses each enabled tool of the window once, and lists those after which nothing could be seen to change.
    /// Windows of one class with the same tools behave alike, so the first of them stands for all.
    void walkTools(eChildFrame& window, const wxString& name)
    {
        wxString kind = typeid(window).name();
        for (eToolStrip* strip : findAll<eToolStrip>(window)) {
            for (const wxString& label : strip->toolLabels())
                kind += '|' + label;
        }
        if (!m_seen.insert(kind).second)
            return;
        const std::size_t strips = findAll<eToolStrip>(window).size();
        for (std::size_t index = 0; index < strips; ++index) {
            // A tool may rebuild the strips, so each is looked up afresh.
            for (const wxString& label : findAll<eToolStrip>(window)[index]->toolLabels()) {
                if (g_childrenManager.activeChild() != &window)
                    return;
                eToolStrip& strip = *findAll<eToolStrip>(window)[index];
                strip.updateTools();
                const eTool* tool = strip.findTool(label);
                if (!tool || (tool->isEnabled && !tool->isEnabled()))
                    continue;
                // One of a group of views stays on when pressed again; a tool in the overflow menu shows no state.
                const bool mayLookTheSame = (tool->isChecked && tool->isChecked()) || strip.toolRect(label).IsEmpty();
                const int dialogs = m_cancelled.count;
                const int windows = g_childrenManager.childCount();
                const wxImage before = capture(frame());
                strip.runTool(label);
                settle();
                runFrames(3);
                const bool changed = m_cancelled.count != dialogs || g_childrenManager.childCount() != windows ||
                                     !isSamePicture(before, capture(frame()));
                if (!changed && !mayLookTheSame)
                    m_dead += (name + " | " + label).utf8_string() + '\n';
                for (wxWindow* top : wxTopLevelWindows) {
                    if (top != &frame() && top->IsShown())
                        top->Close(true);
                }
                settle();
            }
        }
    }

    eEverythingCancelled m_cancelled;
    std::set<wxString> m_seen;
    std::string m_dead;
};

// The menus have their walk in CommandsTest; this one presses the tools of the document windows.
TEST_P(WindowTools, EveryEnabledToolOfEveryKindOfDocumentWindowDoesSomething)
{
    startConnected({.isFernlow = GetParam()}, {"-dev"});
    runFrames(50);
    const eTreeIndex index = g_projectTree->outline().index();
    for (const eTreeIndexEntry& entry : index) {
        const bool isDocument =
            entry.node && (entry.node->kind == eNodeKind::ParamBlock || entry.node->kind == eNodeKind::Table);
        if (entry.isBranch() || (!isDocument && !entry.window))
            continue;
        eChildFrame* window = entry.node ? g_windowRegistry.openConfigItem(*entry.node, {}, false, false)
                                         : g_windowRegistry.open(*entry.window, false);
        settle();
        if (window && g_childrenManager.activeChild() == window)
            walkTools(*window, entry.label);
        choose(CloseAllWindows);
        settle();
    }
    for (const eCommandId command : {ShowUndoList, CompareProject}) {
        choose(command);
        settle();
        if (eChildFrame* window = g_childrenManager.activeChild())
            walkTools(*window, menuCommand(command).name());
        choose(CloseAllWindows);
        settle();
    }
    user.takeMessages();
    EXPECT_EQ(m_dead, "");
    EXPECT_GT(m_seen.size(), 10U);
}

INSTANTIATE_TEST_SUITE_P(BothModels, WindowTools, testing::Bool(),
                         [](const auto& info) { return info.param ? "fernlow" : "glorn"; });

} // namespace
