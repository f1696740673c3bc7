/*
 * Shows the tune view on a canvas that fills the window, with channel tiles and a bar that reads
 * AFR or lambda. Changes to the grid or the unit go into the settings first, and `refreshData`
 * then builds a new view, compares it with the kept one and repaints what differs. Painting and
 * hit tests both work from the kept view, so a click meets the tile on the screen. Live ticks take
 * the same path, but at half the rate.
 */
#include "UI/Displays/QuickTuneDisplay.h"

#include "Application/Definitions/LogMap.h"
#include "Common/Texts.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/ChooseChannelDialog.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/Theme.h"

#include <wx/graphics.h>
#include <wx/menu.h>

namespace {

// Measured over the whole window, before scaling; the constructor takes the frame off to get the
// body's size.
constexpr eSize kLeastWindowSize{400, 250};

} // namespace

// The default constructor makes no native window yet, which lets the background style be set
// before `Create`.
eQuickTuneDisplay::eQuickTuneDisplay() : m_canvas(new wxWindow)
{
    m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_canvas->Create(body(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    m_canvas->Bind(wxEVT_PAINT, &eQuickTuneDisplay::OnPaint, this);
    m_canvas->Bind(wxEVT_RIGHT_DOWN, &eQuickTuneDisplay::OnRightDown, this);
    m_canvas->Bind(wxEVT_LEFT_DCLICK, &eQuickTuneDisplay::OnDoubleClick, this);
    setContent(m_canvas);
    setIcon("quickTune");

    const wxSize least = scaled(toWx(kLeastWindowSize)) - decorationSize();
    setMinBodySize(least);
    setBodySize(least);
    // The counter is global, so opening this window restarts it for its other readers too.
    g_alarmBlinkCounter = 0;
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

void eQuickTuneDisplay::refreshData()
{
    eTuneView view = eTuneView::displayed();
    if (view == m_view)
        return;
    // Needs the old and the new view together, so it has to run before `m_view` is replaced.
    const std::optional<std::vector<wxRect>> changed =
        eTunePainter::changedAreas(m_view, view, m_canvas->GetClientSize());
    m_view = std::move(view);
    // No list means that single areas will not do, and the whole canvas is repainted.
    if (!changed)
        return m_canvas->Refresh(false);
    for (const wxRect& area : *changed)
        m_canvas->RefreshRect(area, false);
}

void eQuickTuneDisplay::updateLive()
{
    // Digits that changed on every tick could not be read.
    if (g_alarmBlinkCounter % 2 == 1)
        refreshData();
}

void eQuickTuneDisplay::OnPaint(wxPaintEvent&)
{
    // The update region tells the painter which parts were invalidated, such as the areas that
    // `refreshData` picked.
    if (const std::unique_ptr<wxGraphicsContext> gc = paintContext(*m_canvas))
        m_painter.draw(*gc, m_canvas->GetClientSize(), GetContentScaleFactor(), m_view, m_canvas->GetUpdateRegion());
}

void eQuickTuneDisplay::OnRightDown(wxMouseEvent& event)
{
    if (const std::optional<int> slot = slotAt(event.GetPosition()))
        showTileMenu(*slot);
    else
        showBarMenu();
}

void eQuickTuneDisplay::OnDoubleClick(wxMouseEvent& event)
{
    if (const std::optional<int> slot = slotAt(event.GetPosition()))
        chooseChannel(*slot);
    else
        setShowAfr(!m_view.showAfr);
}

std::optional<int> eQuickTuneDisplay::slotAt(wxPoint point) const
{
    // The grid comes from the kept view, not from the settings, which may have changed since the
    // last refresh. A point outside the tiles gives no slot, and the mouse handlers then treat it
    // as the bar.
    return eTuneLayout{fromWx(m_canvas->GetClientSize()), m_view.columns, m_view.rows}.slotAt(fromWx(point));
}

void eQuickTuneDisplay::showBarMenu()
{
    wxMenu menu;
    for (const bool showAfr : {false, true}) {
        wxMenuItem& item = *menu.AppendRadioItem(wxID_ANY, showAfr ? "AFR" : "Lambda");
        item.Check(showAfr == m_view.showAfr);
        // Bound to this item's own id, for a handler without one would answer for both entries.
        menu.Bind(
            wxEVT_MENU, [this, showAfr](wxCommandEvent&) { setShowAfr(showAfr); }, item.GetId());
    }
    m_canvas->PopupMenu(&menu);
}

void eQuickTuneDisplay::showTileMenu(int slot)
{
    wxMenu menu;
    wxMenu& grids = appendSubmenu(menu, getText(eText::GridSize));
    for (int rows = eAppConfig::kMinQuickTuneGrid; rows <= eAppConfig::kMaxQuickTuneGrid; ++rows)
        for (int columns = eAppConfig::kMinQuickTuneGrid; columns <= eAppConfig::kMaxQuickTuneGrid; ++columns)
            appendAction(grids, wxString::Format("%dx%d", columns, rows),
                         [this, columns, rows] { setGrid(columns, rows); });

    const int channel = quickTuneChannel(slot);
    // A negative channel marks an empty slot. It has no entry in the log map to look up, so it is
    // shown as none, and its properties are disabled below.
    const wxString name =
        literalMenuLabel(channel < 0 ? getText(eText::NoneLabel) : g_logMap.getEntry(channel).userName);
    // The closing bracket is added here, so the translated prefix has to contain the opening one.
    appendAction(menu, getText(eText::SetLogChannelPrefix) + name + ')', [this, slot] { chooseChannel(slot); });
    appendAction(menu, formatText(eText::PropertiesOfChannel, name), [channel] {
        showChannelSettings(channel);
    }).Enable(channel >= 0);
    m_canvas->PopupMenu(&menu);
}

void eQuickTuneDisplay::setShowAfr(bool showAfr)
{
    // The setting must be stored before the refresh, or the new view would equal the old one and
    // nothing would be repainted.
    g_appConfig.displayAFRGauge = showAfr;
    refreshData();
}

void eQuickTuneDisplay::setGrid(int columns, int rows)
{
    g_appConfig.quickTuneGridWidth = columns;
    g_appConfig.quickTuneGridHeight = rows;
    refreshData();
}

void eQuickTuneDisplay::chooseChannel(int slot)
{
    // A unit that connects meanwhile may close this window, so the dialog is not its child and the tick shows the
    // choice.
    wxWindow* owner = wxGetTopLevelParent(this);
    // Without a choice the dialog returns nothing, and the slot keeps its channel.
    if (const std::optional<int> channel = eChooseChannelDialog::chooseChannel(owner, quickTuneChannel(slot)))
        setQuickTuneChannel(slot, *channel);
}
