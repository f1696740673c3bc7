#pragma once

#include <wx/window.h>

#include <functional>
#include <vector>

class wxDC;

struct eTool {
    wxString label; ///< the tooltip
    wxString icon;  ///< a name of the icon registry; a tool without one shows its label
    std::function<void()> action;
    std::function<bool()> isEnabled = {}; ///< always, when empty
    std::function<bool()> isChecked = {}; ///< makes it a check tool
};

/// The compact toolbar of a document window. Tools that do not fit move into a menu at its end.
class eToolStrip : public wxWindow {
public:
    explicit eToolStrip(wxWindow* parent);

    void addTool(eTool tool);
    /// Shown only between two tools.
    void addSeparator() { m_separatorPending = !m_items.empty(); }
    void setToolIcon(const wxString& label, const wxString& icon);

    /// Asks the tools whether they are enabled and checked, and repaints if that has changed.
    void updateTools();

    const eTool* findTool(const wxString& label) const;
    /// In the order they were added.
    std::vector<wxString> toolLabels() const;
    /// Does what a click does; false when there is no such tool or it is disabled.
    bool runTool(const wxString& label);
    /// Empty for a tool that is missing or does not fit.
    wxRect toolRect(const wxString& label) const;
    /// The width at which every tool fits.
    int fullWidth() const;

    bool AcceptsFocus() const override { return false; }

private:
    struct eItem {
        eTool tool;
        bool startsGroup = false;
        bool enabled = true;
        bool checked = false;
        wxRect rect;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    int indexOf(const wxString& label) const;
    int itemAt(wxPoint point) const;
    int widthOf(const eItem& item) const;
    void layOut();
    void setHovered(int index);
    bool run(int index);
    void showOverflowMenu();
    void drawItem(wxDC& dc, int index) const;

    std::vector<eItem> m_items;
    wxRect m_overflowRect;
    bool m_separatorPending = false;
    int m_hovered = -1;
    int m_pressed = -1;
};
