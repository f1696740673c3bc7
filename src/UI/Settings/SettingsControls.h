#pragma once

#include "Common/Colour.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/vlbox.h>

#include <optional>
#include <vector>

class wxTextCtrl;

/// The list of categories at the left of a settings dialog.
class eSettingsNavigation : public wxVListBox {
public:
    explicit eSettingsNavigation(wxWindow* parent);

    void addTitle(const wxString& title);

private:
    void OnDrawBackground(wxDC& dc, const wxRect& rect, std::size_t index) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, std::size_t index) const override;
    wxCoord OnMeasureItem(std::size_t index) const override;

    std::vector<wxString> m_titles;
};

/// A whole number with arrows. Unlike the toolkit's, it keeps a wrong text for the user to see and correct.
class SettingsSpinCtrl : public wxPanel {
public:
    SettingsSpinCtrl(wxWindow* parent, int value, int minimum, int maximum, int increment);

    /// No value while the text is no number within the range.
    std::optional<int> value() const;
    /// Marks the field when it has no value.
    bool validate();
    void SetFocus() override;

private:
    void step(int steps);

    wxTextCtrl* m_field;
    int m_minimum;
    int m_maximum;
    int m_increment;
};

/// Shows a colour and its code, and opens the colour chooser.
class SettingsColourButton : public wxButton {
public:
    SettingsColourButton(wxWindow* parent, eColour colour);

    eColour colour() const { return m_colour; }
    void setColour(eColour colour);

private:
    eColour m_colour;
};

/// A path that can be typed or browsed for.
class SettingsDirectoryPicker : public wxPanel {
public:
    SettingsDirectoryPicker(wxWindow* parent, const wxString& path, const wxString& message);

    wxString path() const;

private:
    wxTextCtrl* m_field;
};
