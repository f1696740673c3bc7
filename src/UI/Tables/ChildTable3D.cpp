/*
 * Shows a two-axis table as a grid, a surface or both, and keeps them in step with the engine.
 * Creation, the view tools and the stored state all lay out the panes through `arrangePanes`,
 * which also sets the view mode. Each live tick follows the model, settles whose selection the
 * grid shows, lets the grid follow the engine, advances real-time tuning if it is on, and repaints
 * at a limited pace. Tuning ends when the window is hidden or its activation changes, and a
 * selection borrowed from the autotune window is swapped back for the window's own.
 */
#include "UI/Tables/ChildTable3D.h"

#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Parameters/NameIndex.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/CellLocks.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Tables/Graph3D.h"
#include "UI/Tables/Table3D.h"
#include "UI/Tables/ThinTableSplitter.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double kEvenShare = 0.5;
constexpr double kLargestGridShare = 2.0 / 3;
constexpr int kMinimumPaneSize = 1;
// Least time between two live repaints: 40 ms allows the grid at most 25 a second, and 20 ms
// allows the surface at most 50.
constexpr int kGridPaceMs = 40;
constexpr int kSurfacePaceMs = 20;

struct eStoredState {
    static constexpr std::int32_t kLayout = 0;
    eViewMode viewMode;
    std::int32_t sash;
};
static_assert(isDesktopStateLaidOut<eStoredState, 0, eViewMode, std::int32_t>(),
              "The 3D table's stored state changed: bump its kLayout, then list its fields here");

struct eViewTool {
    eViewMode mode;
    const char* label;
    const char* icon;
};

// A split icon is named after the direction in which its panes follow each other.
constexpr auto kViewTools = std::to_array<eViewTool>({
    {eViewMode::GridOnly, "Only 3D table", "tableView"},
    {eViewMode::SurfaceOnly, "Only 3D graph", "3dGraphView"},
    {eViewMode::SideBySide, "Split vertically", "splitHorizontal"},
    {eViewMode::Stacked, "Split horizontally", "splitVertical"},
});

/// A window wider than the desktop would have its buttons and part of its surface out of reach.
int widestBody(const eChildFrame& window)
{
    return window.GetParent()->GetClientSize().x - window.decorationSize().x;
}

void explainMissingOpenGLOnce()
{
    static bool explained = false;
    // The flag is set on the first call, before the message appears, so several windows created in
    // a row lead to one message.
    if (std::exchange(explained, true))
        return;
    // Later, for the window may be one of many that a desktop is loading.
    g_childrenManager.client()->CallAfter(
        [] { userPrompts().showMessage({.text = getText(eText::NoOpenGl), .caption = getText(eText::Graph3D)}); });
}

} // namespace

eChildTable3D::eChildTable3D(const eParamBlock& block) : eChildTable(block, kEvenShare, kMinimumPaneSize)
{
    // The surface comes before the tools, whose enabled state depends on whether there is one.
    createSurface();
    addPartialProjectTools();
    tools().addSeparator();
    addViewTools();
    addEditingTools();
    tools().addSeparator();
    addHelpTool();
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

eChildTable3D::eChildTable3D(const eParamBlock& block, eViewToolsOnly)
    : eChildTable(block, kEvenShare, kMinimumPaneSize)
{
    createSurface();
    addViewTools();
}

void eChildTable3D::switchView(eViewMode mode)
{
    if (mode == m_viewMode || !m_graph)
        return;
    // The new size is worked out from the old mode, so this must come before `arrangePanes`
    // overwrites `m_viewMode`.
    eSize size = bodyAfterSwitch(fromWx(bodySize()), m_viewMode, mode);
    size.width = std::min(size.width, widestBody(*this));
    arrangePanes(mode);
    setBodySize(toWx(size));
    // A window that now sticks out of the desktop is moved to a free area, unless the desktop is
    // locked.
    if (!wxRect(GetParent()->GetClientSize()).Contains(GetRect()) && !g_childrenManager.isActiveDesktopLocked())
        g_childrenManager.placeInFreeArea(*this);
    // The sash is set after the resize, because it halves the new body: 1000 pixels side by side
    // put it at 500. With a single pane there is no sash, and that pane takes the focus.
    if (splitter().IsSplit())
        splitter().SetSashPosition((mode == eViewMode::SideBySide ? bodySize().x : bodySize().y) / 2);
    else
        splitter().GetWindow1()->SetFocus();
}

eDesktopState eChildTable3D::getDesktopState() const
{
    return eDesktopState::from(eStoredState{m_viewMode, splitter().GetSashPosition()});
}

void eChildTable3D::setDesktopState(const eDesktopState& state)
{
    followModel();
    const auto [mode, sash] = state.as<eStoredState>();
    // The mode comes from stored data, so a value outside the enumeration is ignored. The check
    // relies on `GridOnly` being the lowest value and `Stacked` the highest. Without a surface the
    // window keeps its grid.
    if (m_graph && mode != m_viewMode && mode >= eViewMode::GridOnly && mode <= eViewMode::Stacked)
        arrangePanes(mode);
    if (splitter().IsSplit() && sash > 0)
        splitter().SetSashPosition(sash);
}

void eChildTable3D::updateLive()
{
    followModel();
    if (mirrorsAutotune()) {
        // The window's own selection is saved on the first mirroring tick alone. Later ticks find
        // it saved and leave it, or they would replace it with the mirrored one.
        if (!m_ownSelection)
            m_ownSelection = grid().selection();
        grid().setSelection(*g_autotune.autotuneSelection);
    } else {
        restoreOwnSelection();
    }
    grid().followEngine();
    if (m_realTimeAutotune)
        stepRealTimeAutotune();
    repaintLivePanes(grid(), m_graph);
}

// A pane painted within its pace is skipped for this tick, and a later tick picks up the change.
void repaintLivePanes(eTable3D& grid, eGraph3D* surface)
{
    if (!grid.paintedWithin(kGridPaceMs))
        grid.refreshLive();
    if (surface && !surface->paintedWithin(kSurfacePaceMs))
        surface->refreshIfChanged();
}

void eChildTable3D::prepareShow()
{
    followModel();
    eTableWindowSize size = surfaceWindowSize(view().columnCount(), view().rowCount(), preferredCellSize(),
                                              g_appConfig.squareTables, m_viewMode);
    // A window that is being loaded gets its stored size, and the desktop may not have its own yet.
    if (!g_childrenManager.isLoadingDesktops())
        size.body.width = std::min(size.body.width, widestBody(*this));
    // The width may just have been cut to fit the desktop, so the grid is held to two thirds of
    // it: in a body 900 wide the sash goes no further than 600, which leaves the surface 300.
    if (m_viewMode == eViewMode::SideBySide)
        size.sash = std::min(size.sash, static_cast<int>(size.body.width * kLargestGridShare));
    applySize(size);
}

void eChildTable3D::prepareHide()
{
    stopRealTimeAutotune();
    eChildTable::prepareHide();
}

void eChildTable3D::activationChanged(bool active)
{
    // Tuning stops on gaining the activation as well as on losing it.
    stopRealTimeAutotune();
    // Before a key can reach the grid.
    if (active)
        restoreOwnSelection();
    eChildTable::activationChanged(active);
}

void eChildTable3D::restoreOwnSelection()
{
    // Handing the selection back also empties the store, so the next spell of mirroring saves
    // afresh. With nothing stored, the grid keeps what it has.
    if (m_ownSelection)
        grid().setSelection(*std::exchange(m_ownSelection, std::nullopt));
}

void eChildTable3D::toggleRealTimeAutotune()
{
    // A second call switches the tuning off. A table that is not a VE table takes the same branch,
    // where there is nothing to stop.
    if (m_realTimeAutotune || !isVeTable(*view().table)) {
        stopRealTimeAutotune();
        return;
    }
    m_realTimeAutotune.emplace(view());
    // The callback reads `m_realTimeAutotune` whenever the grid asks for a grade, so it may stay
    // installed only while that holds a value.
    grid().setCellGrades([this](eCell cell) { return m_realTimeAutotune->grade(cell); });
}

void eChildTable3D::stepRealTimeAutotune()
{
    const eLogFrame& frame = liveFrame();
    if (const std::optional<eText> obstacle = m_realTimeAutotune->obstacle(frame)) {
        // This empties `m_realTimeAutotune`, so nothing after it in this branch may use the tuner.
        // The message gets its own copy of the text because it is shown after this call has
        // returned.
        stopRealTimeAutotune();
        // Later, for the other windows are waiting for their live update.
        CallAfter([text = *obstacle] {
            userPrompts().showMessage(
                {.text = getText(text), .caption = getText(eText::RealTimeAutotune), .icon = eMessageIcon::Warning});
        });
    } else if (const auto step = m_realTimeAutotune->step(frame)) {
        grid().moveCursor(step->cell);
        grid().setSelection(step->block);
    }
}

void eChildTable3D::stopRealTimeAutotune()
{
    if (!m_realTimeAutotune)
        return;
    // The grid lets go of the callback before the object that it reads is destroyed.
    grid().setCellGrades({});
    m_realTimeAutotune.reset();
}

bool eChildTable3D::mirrorsAutotune() const
{
    // The autotune window is left out because it is the source of the selection, and the active
    // window because the user works with its own selection.
    return g_autotune.autotuneSelection && !isActive() && !isAutotuneView() && tableClass() == eTableClass::WithLoad &&
           eNameRef(block().variable).view() == tables::veTable;
}

void eChildTable3D::toggleFollowCursor()
{
    // Automodify goes off before the frozen state flips, so the two are not on together;
    // `toggleAutoModify` does the reverse.
    grid().setAutoModifyUp(false);
    grid().setCursorFrozen(!grid().isCursorFrozen());
    tools().updateTools();
}

void eChildTable3D::toggleAutoModify()
{
    if (grid().isCursorFrozen())
        grid().setCursorFrozen(false);
    grid().setAutoModifyUp(!grid().isAutoModifyUp());
    tools().updateTools();
}

void eChildTable3D::createSurface()
{
    setIcon("table3d");
    m_graph = eGraph3D::create(&splitter(), grid());
    if (!m_graph)
        explainMissingOpenGLOnce();
    // With the option at 1 a new window starts as a grid, except while desktops are being loaded.
    // Without a surface the grid is the one possible mode.
    const bool gridOnly = g_appConfig.tablesApperance == 1 && !g_childrenManager.isLoadingDesktops();
    arrangePanes(gridOnly || !m_graph ? eViewMode::GridOnly : eViewMode::SideBySide);
}

void eChildTable3D::addViewTools()
{
    for (const eViewTool& tool : kViewTools) {
        tools().addTool({tool.label, tool.icon, [this, mode = tool.mode] { switchView(mode); },
                         [this] { return m_graph != nullptr; }});
    }
    tools().addSeparator();
    tools().addTool({"History lines",
                     "historyLines",
                     [] { setTable3DHistoryLines(!areTable3DHistoryLinesVisible()); },
                     {},
                     areTable3DHistoryLinesVisible});
    tools().addTool({"Follow cursor",
                     "followCursor",
                     [this] { toggleFollowCursor(); },
                     {},
                     [this] { return grid().isCursorFrozen(); }});
}

void eChildTable3D::addEditingTools()
{
    tools().addTool({"Automodify above",
                     "automodify",
                     [this] { toggleAutoModify(); },
                     {},
                     [this] { return grid().isAutoModifyUp(); }});
    // The tool for locked cells is added for VE tables alone.
    if (!isVeTable(*view().table))
        return;
    tools().addSeparator();
    tools().addTool({"Show locked cells",
                     "rtaShowLock",
                     [this] { grid().setLockCellsEnabled(!grid().isLockCellsEnabled()); },
                     {},
                     [this] { return grid().isLockCellsEnabled(); }});
}

// Without a surface the mode must be `GridOnly`, since the other modes hand `m_graph` to the
// splitter. Callers check this first.
void eChildTable3D::arrangePanes(eViewMode mode)
{
    m_viewMode = mode;
    // wxWidgets refuses to split a window that is already split, and unsplitting hides the removed
    // pane. So the old split goes first, and the panes are shown or hidden afterwards.
    if (splitter().IsSplit())
        splitter().Unsplit();
    grid().Show(mode != eViewMode::SurfaceOnly);
    if (m_graph)
        m_graph->Show(mode != eViewMode::GridOnly);

    // wxWidgets names a split after its sash: a vertical one puts the panes side by side. A single
    // pane is set with `Initialize` instead.
    if (mode == eViewMode::SideBySide)
        splitter().SplitVertically(&grid(), m_graph);
    else if (mode == eViewMode::Stacked)
        splitter().SplitHorizontally(&grid(), m_graph);
    else
        splitter().Initialize(mode == eViewMode::GridOnly ? static_cast<wxWindow*>(&grid()) : m_graph);
    // Sizes the panes at once instead of at the next idle time, so that callers can set the sash
    // right away.
    splitter().UpdateSize();
}

void setTable3DHistoryLines(bool visible)
{
    if (visible == areTable3DHistoryLinesVisible())
        return;
    // The option changes before the windows are told, because their tool reads its pressed state
    // from it. The loop reaches windows of derived classes too.
    g_appConfig.setOption(eOption::Table3dHistoryLinesVisible, visible ? 1 : 0);
    for (eChildFrame* child : g_childrenManager.children()) {
        if (auto* window = dynamic_cast<eChildTable3D*>(child)) {
            window->tools().updateTools();
            window->grid().Refresh(false);
        }
    }
    g_appConfig.save();
}

bool areTable3DHistoryLinesVisible()
{
    return g_appConfig.isEnabled(eOption::Table3dHistoryLinesVisible);
}
