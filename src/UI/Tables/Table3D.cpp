/*
 * A scrolled window that shows a table as a grid, with a cursor, a selection and an entry field.
 * `OnPaint` brings the painter's kept picture up to date, shows it, and lays the trail, the live
 * marker and the selection outline over it. `refreshLive` makes the same preparations at a live
 * tick but asks for a paint only where something differs from what was last painted. Changes that
 * the host must hear of go through `changed`, which limits how often `repaintViews` runs.
 */
#include "UI/Tables/Table3D.h"

#include "UI/Tables/GridOverlay.h"
#include "UI/Tables/GridPainter.h"
#include "UI/Tables/TableTextCtrl.h"
#include "UI/Tables/TemporaryLines.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds kRepaintInterval{40};
constexpr int kScrollRate = 10;

/// Small, medium and big.
constexpr eSize kCellSizes[] = {{26, 17}, {29, 19}, {32, 21}};
constexpr eSize kOneRowCellSizes[] = {{25, 20}, {28, 22}, {31, 22}};

// Stands in when the constructor gets no host, so that `m_host` can be a reference and needs no
// test for null.
eTableHost g_noHost;

eSize preferredCellSize(const eTable3DCfg& view)
{
    const bool isOneRow = view.rowCount() == 1;
    const int setting = isOneRow ? g_appConfig.getOption(eOption::Table2dDefaultSize) : g_appConfig.tablesDefaultSize;
    // Any setting other than 0 or 1 means the big size. The scaled size is cut to whole pixels:
    // setting 1 at a scale of 1.5 turns 29 x 19 into 43 x 28.
    const eSize size = (isOneRow ? kOneRowCellSizes : kCellSizes)[setting == 0 || setting == 1 ? setting : 2];
    const double scale = getDisplayScale();
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

/// The scroll position that brings a stretch of the window into view; -1 when it is there already.
int scrollPositionShowing(int start, int end, int origin, int clientLength)
{
    // Rounded down, so that the start is not left outside: origin -100 and start -25 give 75 / 10
    // = 7, a scroll of 70 pixels.
    if (start < 0)
        return (start - origin) / kScrollRate;
    // Rounded up, so that the end comes fully into view: origin -100, end 325 and a window of 300
    // give 134 / 10 = 13, which puts the end at 295.
    return end > clientLength ? (end - origin - clientLength + kScrollRate - 1) / kScrollRate : -1;
}

} // namespace

eTable3D::eTable3D(wxWindow* parent, eTable3DCfg& view, eTableHost* host)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE),
      m_view(view),
      m_host(host ? *host : g_noHost),
      m_editor(view),
      m_painter(std::make_unique<eGridPainter>(*this)),
      m_entry(new eTableTextCtrl(this))
{
    // Nothing erases the window before a paint, so `OnPaint` must cover all of it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // It is painted at every live tick.
    ownAttributes(*this, eTone::Panel);
    SetScrollRate(kScrollRate, kScrollRate);
    // The arrow keys belong to the grid's own key handlers and must not scroll the canvas.
    DisableKeyboardScrolling();
    updateVirtualSize();

    Bind(wxEVT_PAINT, &eTable3D::OnPaint, this);
    Bind(wxEVT_SIZE, &eTable3D::OnSize, this);
    Bind(wxEVT_KEY_DOWN, &eTable3D::OnKeyDown, this);
    Bind(wxEVT_CHAR, &eTable3D::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &eTable3D::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &eTable3D::OnLeftDoubleClick, this);
    Bind(wxEVT_MOTION, &eTable3D::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &eTable3D::OnRightDown, this);
    Bind(wxEVT_KILL_FOCUS, &eTable3D::OnKillFocus, this);
    Bind(wxEVT_LEFT_UP, &eTable3D::OnLeftUp, this);
    m_lateRepaint.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { repaintViews(); });
}

// Defined here, where `eGridPainter` is a complete type, as its deletion requires.
eTable3D::~eTable3D() = default;

void eTable3D::setMargins(eGridMargins margins)
{
    m_margins = margins;
    updateVirtualSize();
    Refresh();
}

int eTable3D::preferredCellWidth() const
{
    return preferredCellSize(m_view).width;
}

int eTable3D::preferredCellHeight() const
{
    return preferredCellSize(m_view).height;
}

// In window coordinates, made anew at each call: scrolled by 100 pixels, the grid's origin is at
// -100.
eGridLayout eTable3D::layout() const
{
    return {m_view.columnCount(), m_view.rowCount(), m_margins, fromWx(GetClientSize()),
            fromWx(CalcScrolledPosition({0, 0}))};
}

void eTable3D::setSelection(const eCellRange& range)
{
    const eCellRange before = selection();
    m_editor.selection().select(range);
    if (selection() != before)
        Refresh();
}

void eTable3D::moveCursor(eCell cell)
{
    m_editor.selection().moveTo(cell);
    Refresh();
}

void eTable3D::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly)
        cancelEdit();
    Refresh();
}

void eTable3D::setCursorFrozen(bool frozen)
{
    m_cursorFrozen = frozen;
    // Freezing starts from the default cell, where the cursor stays if `followEngine` finds no
    // live cell. The flag must be set before, or `followEngine` would return at once.
    m_editor.selection().moveTo(frozen ? eCell{} : cursor());
    followEngine();
    changed();
}

void eTable3D::setAutoModifyUp(bool on)
{
    m_editor.autoModifyUp = on;
    Refresh();
}

void eTable3D::setLockCellsEnabled(bool on)
{
    m_lockCellsEnabled = on;
    Refresh();
}

void eTable3D::setCellGrades(std::function<eCellGrade(eCell)> grades)
{
    m_grades = std::move(grades);
    Refresh();
}

void eTable3D::followEngine()
{
    // What is being typed is meant for the cell under the entry field, wherever the engine goes meanwhile.
    if (!m_cursorFrozen || isEditing())
        return;
    if (const std::optional<eCell> cell = m_view.liveCell())
        m_editor.selection().moveTo(*cell);
}

bool eTable3D::paintedWithin(int milliseconds) const
{
    return monotonicNow() - m_lastPaint < std::chrono::milliseconds(milliseconds);
}

void eTable3D::refreshLive()
{
    if (!m_view.table || !m_paintedOverlay)
        return Refresh(false);
    // The same preparation as in `OnPaint`: the looks depend on the value range and the cursor,
    // and would otherwise be compared in an outdated state.
    m_view.updateValueRange();
    followEngine();
    const eGridLayout grid = layout();
    if (!m_painter->isCurrent(m_view, grid, cellLooks(m_view, m_editor, gridModes())))
        return Refresh(false);
    const eLiveOverlay overlay = liveOverlay(m_view, grid);
    // `m_paintedOverlay` changes only in `OnPaint`, so several ticks before one paint are all
    // compared with what the window really shows.
    if (overlay == *m_paintedOverlay)
        return;
    // The old places are needed to remove the marker and trail, the new ones to show them.
    for (const eRect& box : m_paintedOverlay->boxes)
        RefreshRect(toWx(box), false);
    for (const eRect& box : overlay.boxes)
        RefreshRect(toWx(box), false);
}

eGridModes eTable3D::gridModes() const
{
    return {.readOnly = m_readOnly,
            .windowActive = m_host.isHostActive(),
            .showsSelection = m_host.showsSelection(),
            .followsEngine = m_cursorFrozen,
            .showsModifiedCells = m_host.showsModifiedCells(),
            .showsLocks = m_lockCellsEnabled,
            .grades = m_grades};
}

void eTable3D::OnPaint(wxPaintEvent& /*event*/)
{
    // Must exist even when there is nothing to show, as wxWidgets requires one in every paint
    // handler.
    wxPaintDC dc(this);
    if (!m_view.table) {
        dc.Clear();
        dc.DrawText("Initializing", 10, 10);
        return;
    }
    // Put off until after the paint, since a new virtual size can change the scrollbars and with
    // them the window being painted.
    if (smallestSize() != m_virtualSize)
        CallAfter(&eTable3D::updateVirtualSize);
    m_view.updateValueRange();
    followEngine();

    const eGridModes modes = gridModes();
    const eGridLayout grid = layout();
    ePixelSurface& picture = m_painter->paint(m_view, grid, cellLooks(m_view, m_editor, modes));
    // The trail is read from the log once for both.
    m_paintedOverlay = liveOverlay(m_view, grid);
    m_painter->show(dc);
    {
        // Only what the trail covers is sent again at each paint.
        eTemporaryLines trail(picture);
        paintHistoryLines(trail, *m_paintedOverlay, grid);
        picture.blitWithin(dc, trail.boxes());
    }
    // Drawn into the window and not into the kept picture, which therefore needs no repair when
    // the marker moves.
    paintLiveMarker(dc, m_view, grid, m_ring);
    // A single selected cell gets no outline.
    if (const eCellRange range = selection(); modes.showsSelection && range.columnCount() * range.rowCount() > 1)
        paintSelectionOutline(dc, range, grid);
    m_lastPaint = monotonicNow();
}

void eTable3D::OnSize(wxSizeEvent& event)
{
    // Lets the scrolled window's own size handling run too.
    event.Skip();
    // GTK reports a size whenever a child is shown, the entry field included.
    if (std::exchange(m_size, event.GetSize()) != event.GetSize())
        cancelEdit();
    Refresh();
}

eSize eTable3D::smallestSize() const
{
    // An empty client area leaves the layout no window to fill, so this is the least the grid
    // needs.
    return eGridLayout(m_view.columnCount(), m_view.rowCount(), m_margins, {}).size;
}

void eTable3D::updateVirtualSize()
{
    m_virtualSize = smallestSize();
    SetVirtualSize(toWx(m_virtualSize));
}

void eTable3D::scrollToCursor()
{
    const eGridLayout grid = layout();
    const eRect cell = grid.cellRect(cursor());
    // A result of -1 leaves that direction where it is.
    Scroll(scrollPositionShowing(cell.x, cell.right(), grid.origin.x, grid.client.width),
           scrollPositionShowing(cell.y, cell.bottom(), grid.origin.y, grid.client.height));
}

/// A held key must not spend its time on repaints: one that comes too soon is put off.
void eTable3D::changed()
{
    // Rounded up, so that a remaining 0.4 ms counts as 1 and not as time already over. A request
    // 15 ms after the last one waits 25 ms.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(m_lastRepaintRequest + kRepaintInterval - monotonicNow());
    // A running timer is left alone: restarting it at each call would put the repaint off for as
    // long as a key is held.
    if (wait.count() <= 0)
        repaintViews();
    else if (!m_lateRepaint.IsRunning())
        m_lateRepaint.StartOnce(static_cast<int>(wait.count()));
}

void eTable3D::repaintViews()
{
    // A repaint made directly also settles the one still waiting.
    m_lateRepaint.Stop();
    m_lastRepaintRequest = monotonicNow();
    Refresh();
    m_host.gridChanged();
}
