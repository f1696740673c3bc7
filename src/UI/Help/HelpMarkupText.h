#pragma once

#include <wx/stc/stc.h>

#include <functional>

/// The field in which help markup is typed. The text for one model only has that model's background.
class eHelpMarkupText : public wxStyledTextCtrl {
public:
    eHelpMarkupText(wxWindow* parent, const wxString& name);

    /// Starts a new undo history, and is no edit.
    void load(const wxString& markup, bool isEditable = true);
    void setFontSize(int points);

    void insertText(const wxString& text);
    void toggleMarker(const wxString& marker);
    /// Leaves the caret inside the marker.
    void insertDeviceMarker(const wxString& device);

    std::function<void()> onEdit;

private:
    void highlightDeviceMarkers();
    /// The control counts bytes, not characters.
    int positionOf(std::size_t character) { return PositionRelative(0, static_cast<int>(character)); }

    bool m_isLoading = false;
};
