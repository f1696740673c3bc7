#pragma once

#include "Application/ProjectTree/TreeOutline.h"
#include "Common/Notifier.h"
#include "UI/Workspace/TreeRowPainter.h"

#include <wx/scrolwin.h>

#include <functional>

enum class eTreeChange { WholeWidth };

/// Shows an outline, and lets mouse and keyboard expand and select. What an item does is up to the derived class.
class eTreeControl : public wxScrolledCanvas {
public:
    explicit eTreeControl(wxWindow* parent);

    const eTreeOutline& outline() const { return m_outline; }
    /// Expands what lies above the entry and scrolls to it.
    void select(int entry);
    void setExpanded(int entry, bool expanded);
    void collapseAll();

    /// In client coordinates, for an entry that has a row.
    wxRect rowRect(int entry) const;
    wxRect arrowRect(int entry) const { return m_painter.arrowRect(entry, rowRect(entry)); }
    /// For an entry that has a row: its label is shortened to fit.
    bool isLabelCut(int entry) const { return m_painter.isLabelCut(entry, rowRect(entry)); }
    /// The width that shows every label whole, however the tree is expanded.
    int wholeWidth() const { return m_wholeWidth; }
    /// The handler is called when `wholeWidth` has changed, until the subscription goes.
    [[nodiscard]] eSubscription subscribe(eTreeChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }

protected:
    /// The one way to change the outline: the scroll range, the picture and `selectionChanged` follow.
    void changeOutline(const std::function<void(eTreeOutline&)>& change);
    void scrollTo(int entry);
    /// After the labels have changed.
    void measureLabels();

    virtual void selectionChanged() = 0;
    /// A double click or Enter on an entry that is no branch.
    virtual void openTreeItemWindow(int entry) = 0;
    virtual void showItemMenu(int entry, wxPoint position) = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);

    int firstRow() const { return GetViewStart().y; }
    int rowsPerPage() const;
    int entryAt(wxPoint position) const;
    bool isOnArrow(int entry, wxPoint position) const;
    void setHovered(int entry);
    void followMouse();
    void selectRow(int row);
    bool moveSelection(int key);
    bool actOnSelection(int key);
    void activate(int entry);

    eTreeOutline m_outline;
    eTreeRowPainter m_painter;
    int m_hovered = kNoEntry;
    /// The letters typed in quick succession, which lead to a label that begins with them.
    wxString m_typed;
    long m_typedAt = 0;
    int m_wholeWidth = 0;
    eNotifier<eTreeChange> m_changes;
};
