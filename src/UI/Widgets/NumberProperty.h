#pragma once

#include "Application/Settings/PropertyItem.h"

#include <wx/propgrid/propgrid.h>

#include <optional>

/// A numeric grid row, whose value is always a double. A number typed outside the limits, as they are shown, is refused
/// with the limits in the message, and a text that is no number with that reason; the arrow keys, Page Up and Page Down
/// and the row's stepper change it by steps.
class eNumberProperty : public wxPGProperty {
public:
    /// With no decimals the row takes whole numbers only.
    eNumberProperty(const wxString& label, double number, const eNumberRange& limits, int decimals);

    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool StringToValue(wxVariant& value, const wxString& text, int flags = 0) const override;
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& validationInfo) const override;

    /// What the editor shows so many steps away from `text`.
    wxString stepped(const wxString& text, int steps) const;

    eNumberRange range;
    int decimals;
    bool hexadecimal = false;

protected:
    virtual double stepFrom(double number, int steps) const { return range.clamp(number + steps * range.step); }

    void OnSetValue() override;
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxString format(double number) const;
    /// None for a text that is no number.
    std::optional<double> read(const wxString& text) const;
    /// The row's own number when the text is none, or is only the rounded form of it.
    double parse(const wxString& text) const;

    /// The text that StringToValue found to be no number, for the reason that ValidateValue gives.
    mutable wxString m_refusedText;
};
