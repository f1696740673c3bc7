#pragma once

#include <wx/control.h>

/// A line of text on a toolbar, which repaints only when its label really changes.
class eGraphLogToolbarText : public wxControl {
public:
    eGraphLogToolbarText(wxWindow* toolbar, const wxRect& rect, wxAlignment alignment);

    void SetLabel(const wxString& label) override;
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    wxAlignment m_alignment;
};
