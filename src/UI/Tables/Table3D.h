#pragma once

#include "Application/Settings/KeyMap.h"
#include "Application/Tables/CellLook.h"
#include "Application/Tables/GridLayout.h"
#include "Application/Tables/Table3DCfg.h"
#include "Application/Tables/TableEditor.h"
#include "Platform/Clock.h"
#include "UI/Tables/GridOverlay.h"
#include "UI/Tables/TableHost.h"

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <memory>

class eGridPainter;
class eTableTextCtrl;
enum class eText : unsigned;

/// The cell grid that shows and edits a table. It reads the view afresh at every paint, so `Refresh()` is all that it
/// needs after any change, a new `setTable` included.
class eTable3D : public wxScrolledCanvas {
public:
    /// View and host must outlive the grid's last event.
    eTable3D(wxWindow* parent, eTable3DCfg& view, eTableHost* host = nullptr);
    ~eTable3D() override;

    eTable3DCfg& getCfg() const { return m_view; }

    /// The room beside and below the cells, in cells: `kOneRowMargins` leaves out the axis titles.
    void setMargins(eGridMargins margins);
    /// The cell size that a window sizes itself by.
    int preferredCellWidth() const;
    int preferredCellHeight() const;
    eGridLayout layout() const;

    eCell cursor() const { return m_editor.selection().cursor(); }
    eCellRange selection() const { return m_editor.selection().range(); }
    bool isSelected(int column, int row) const { return selection().contains({column, row}); }
    /// Keeps the cursor. The corners may come in either order; what lies outside the table is cut off.
    void setSelection(const eCellRange& range);
    /// Puts the cursor on a cell and selects only that.
    void moveCursor(eCell cell);
    void collapseSelection() { moveCursor(cursor()); }

    /// Keys and mouse are ignored, and the cells are grey.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    /// The cursor follows the engine instead of the arrow keys.
    void setCursorFrozen(bool frozen);
    bool isCursorFrozen() const { return m_cursorFrozen; }
    void setAutoModifyUp(bool on);
    bool isAutoModifyUp() const { return m_editor.autoModifyUp; }
    /// Shows the locks of a VE table, and the commands that set them.
    void setLockCellsEnabled(bool on);
    bool isLockCellsEnabled() const { return m_lockCellsEnabled; }
    /// While set, cells are coloured by their grade instead of their value.
    void setCellGrades(std::function<eCellGrade(eCell)> grades);

    /// Moves a frozen cursor to the operating point. Call it at each live update, whether the grid is shown or not.
    void followEngine();
    bool paintedWithin(int milliseconds) const;
    /// At a live tick: repaints what has changed since the last paint, often only where the live marker moved.
    void refreshLive();

    /// Also for the keys of a view beside the grid. False for a key that means nothing here. `typed` is the character
    /// that the key types, if any.
    bool handleKey(eKeyStroke key, wxUniChar typed = 0);
    bool isEditing() const;
    void cancelEdit();
    void copyCells();
    void pasteCells();

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void dragTo(wxPoint position);
    void endDrag();

    bool canChange() const;
    bool handleStroke(eKeyStroke key);
    /// `hasStepped`: Up or Down has just stepped a one-row table, which leaves out applying all proposed values.
    bool runKeyFunction(eKeyStroke key, bool hasStepped);
    bool startEditByKey(eKeyStroke key);
    /// A digit typed just after a step by a sign key: the step is taken back and the entry begins with the sign.
    bool startSignedEntry(eKeyStroke key);
    bool moveByArrow(eKeyStroke key);
    void modifySelection(int step);
    void interpolate(eInterpolation direction);
    void equalizeSelection();

    /// Starts with the cursor cell's value unless a character was typed.
    void startEdit(const wxString& typed = {});
    void startBreakpointEdit(eCell header);

    void fillCellMenu(wxMenu& menu);
    void fillAxisMenu(wxMenu& menu);

    eGridModes gridModes() const;
    eSize smallestSize() const;
    void updateVirtualSize();
    void scrollToCursor();
    void changed();
    void repaintViews();

    eTable3DCfg& m_view;
    eTableHost& m_host;
    eTableEditor m_editor;
    eGridMargins m_margins;
    wxSize m_size;
    eSize m_virtualSize;
    std::unique_ptr<eGridPainter> m_painter;
    eTableTextCtrl* m_entry;
    std::function<eCellGrade(eCell)> m_grades;
    /// A header clicked with the right button, until the next key or click.
    std::optional<eCell> m_keyHeader;
    /// The cell under the mouse while its button is down.
    std::optional<eCell> m_draggedCell;
    wxTimer m_lateRepaint;
    eTimePoint m_lastRepaintRequest;
    eTimePoint m_lastPaint;
    /// As the last paint drew it.
    std::optional<eLiveOverlay> m_paintedOverlay;
    eMarkerRing m_ring;
    bool m_readOnly = false;
    bool m_cursorFrozen = false;
    bool m_lockCellsEnabled = false;
    /// The sign that the key being handled types, for the steps that it makes.
    wxUniChar m_strokeSign;
};
