/*
 * Builds the context menu of the graph and carries out the zoom, crop, file and dyno commands that
 * the menu shares with the toolbar and the keys. Zoom commands change the graph's view and then
 * call its `update`, which repaints and notifies the window. The menus are modal, so their entries
 * act while the function that built them is still running.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Logging/DynoRun.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "UI/LogGraph/PresetsMenu.h"
#include "UI/Widgets/ChooseChannelDialog.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/menu.h>

namespace {

/// These texts end in a tab, for a shortcut that the entry may not have.
wxString withoutKey(eText label)
{
    return trimmed(getText(label));
}

} // namespace

void eGraphLogWindow::showContextMenu(int slot)
{
    eGraphLog& graph = *m_graph;
    const bool hasSelection = graph.view.hasSelection();
    // Rounds down to the first slot of the pane: with two slots to a pane, slot 5 gives 5 - 1 = 4.
    // Hiding the pane then empties this slot and the next with -1.
    const int firstSlot = slot - slot % kSlotsPerPane;
    const auto hidePane = [&] {
        setSlotChannel(graph.page(), firstSlot, -1, g_logMap);
        setSlotChannel(graph.page(), firstSlot + 1, -1, g_logMap);
    };

    wxMenu menu;
    appendChannelItems(menu, slot);
    buildPresetsMenu(appendSubmenu(menu, getText(eText::ChangePreset)), graph.page());
    appendZoomMenu(menu);
    // This entry captures locals by reference. That holds because PopupMenu returns only after the
    // menu has closed.
    appendAction(menu, getText(eText::MenuRestoreHeights), [&] { graph.state.resetHeights(graph.state.currentPage); });
    appendAction(menu, withoutKey(eText::MenuCropToSelection), [this] { cropToSelection(); }).Enable(hasSelection);
    appendAction(menu, labelWithKey(eText::MenuChangeLineStyle, eKeyFunction::ToggleLineOrPoints),
                 [&] { graph.toggleLineStyle(); });
    // The last pane of a page cannot be hidden, so the entry is off when there is just one.
    appendAction(menu, getText(eText::MenuHide), hidePane).Enable(graph.layoutPanes().size() > 1);
    if (g_windowRegistry.hasWindow(eWindowKind::Dyno))
        appendAction(
            menu, withoutKey(eText::MenuCreateDynoGraph), [this] { openDynoRun(); }, "dyno")
            .Enable(hasSelection);
    graph.PopupMenu(&menu);
    // Entries such as the line style, the heights and the presets only change state; this one call
    // makes the result visible.
    graph.update();
}

void eGraphLogWindow::appendChannelItems(wxMenu& menu, int slot)
{
    const ePageChannels channels = m_graph->channels();
    const auto channelOf = [&](int index) { return channels.at(static_cast<std::size_t>(index)); };
    const auto nameOf = [](int channel) { return literalMenuLabel(g_logMap.getEntry(channel).userName); };

    const int current = channelOf(slot);
    const wxString name = current < 0 ? getText(eText::NoneEntry) : nameOf(current);
    // The closing parenthesis is added here, so the prefix text has to bring the opening one. The
    // channel is captured as it was when the menu opened.
    appendAction(menu, getText(eText::SetLogChannelPrefix) + name + ")", [this, slot, current] {
        // An empty result leaves the slot as it is.
        if (const std::optional<int> chosen = eChooseChannelDialog::chooseChannel(this, current))
            setSlotChannel(m_graph->page(), slot, *chosen, g_logMap);
    });

    wxMenu& setup = appendSubmenu(menu, getText(eText::SetupChannel));
    const int firstSlot = slot - slot % kSlotsPerPane;
    for (const int channel : {channelOf(firstSlot), channelOf(firstSlot + 1)}) {
        if (channel >= 0)
            appendAction(setup, nameOf(channel), [channel] { showChannelSettings(channel); });
    }
    // appendSubmenu has just put its entry last in `menu`, so this must run before anything else
    // is appended. The entry is off when both slots of the pane are empty.
    menu.GetMenuItems().back()->Enable(setup.GetMenuItemCount() > 0);
}

void eGraphLogWindow::appendZoomMenu(wxMenu& menu)
{
    using enum eKeyFunction;
    wxMenu& zoom = appendSubmenu(menu, getText(eText::MenuZoom));
    appendAction(
        zoom, labelWithKey(eText::MenuZoomIn, LogZoomIn), [this] { zoomBy(1); }, "zoomIn");
    appendAction(
        zoom, labelWithKey(eText::MenuZoomOut, LogZoomOut), [this] { zoomBy(-1); }, "zoomOut");
    appendAction(
        zoom, getText(eText::MenuZoomFullOut), [this] { zoomFullOut(); }, "zoomFullOut");
    appendAction(
        zoom, labelWithKey(eText::MenuZoomExtent, LogZoomExtent), [this] { zoomToSelection(); }, "zoomExtent")
        .Enable(m_graph->view.hasSelection());
}

void eGraphLogWindow::showPresetsMenu()
{
    wxMenu menu;
    buildPresetsMenu(menu, m_graph->page());
    PopupMenu(&menu);
    m_graph->update();
}

void eGraphLogWindow::zoomBy(int levels)
{
    m_graph->view.setZoomLevel(m_graph->view.zoomIndex() + levels);
    m_graph->update();
}

void eGraphLogWindow::zoomFullOut()
{
    m_graph->view.showWholeLog();
    m_graph->update();
}

void eGraphLogWindow::zoomToSelection()
{
    m_graph->view.zoomToSelection();
    m_graph->update();
}

void eGraphLogWindow::cropToSelection()
{
    eLogView& view = m_graph->view;
    const auto first = static_cast<int>(view.selectionStart());
    // Markers are fractional and may lie past the last frame. With 200 frames and a selection from
    // 100.7 to 250.2, `first` is 100, `end` is 199, and the recorder gets start 100 and length 99.
    // An empty log gives an `end` of -1 and stops at the next check.
    const int end = std::min(static_cast<int>(view.selectionEnd()), static_cast<int>(g_frameStore.size()) - 1);
    if (end <= first)
        return;
    g_logRecorder.cropLog(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
    // The old frame numbers mean nothing after the crop, so the markers are set to span what is
    // left, 0 to 99 in the example above. showLogEnd must then fit the view to the shorter log
    // before the zoom uses it.
    view.markerA = 0;
    view.markerB = end - first;
    showLogEnd();
    zoomToSelection();
}

void eGraphLogWindow::openLog(bool append)
{
    // The view jumps to the end only if a log was really opened; otherwise it stays where it was.
    if (chooseAndOpenLog(append))
        showLogEnd();
}

void eGraphLogWindow::exportCsv() const
{
    const eLogView& view = m_graph->view;
    exportLogAsCsv(m_graph->channels(), static_cast<int>(view.markerA), static_cast<int>(view.markerB));
}

void eGraphLogWindow::openDynoRun() const
{
    // The markers go out in the order of the drag, unsorted: after a drag to the left, markerA is
    // the greater one. The run is created before its window opens.
    createDynoRun(static_cast<int>(m_graph->view.markerA), static_cast<int>(m_graph->view.markerB));
    g_windowRegistry.open(eWindowId::dyno(), false);
}
