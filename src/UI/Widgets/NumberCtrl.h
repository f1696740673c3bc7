#pragma once

#include <wx/textctrl.h>

#include <limits>
#include <optional>

/// A field for whole numbers within a range. It takes digits, a minus sign where the range has room for one, and the
/// usual editing keys; what is pasted is checked only by `rangedValue`, which never bends a number into the range.
class wxNumberCtrl : public wxTextCtrl {
public:
    /// A field that starts at 0 starts empty.
    explicit wxNumberCtrl(wxWindow* parent, int value = 0, const wxSize& size = wxDefaultSize, long style = 0);

    /// 0 when the text is no number.
    double getValue() const;
    int getIntValue() const;
    void setValue(int value);
    void setDoubleValue(double value, int decimals);

    /// The number that an empty field stands for, and that is shown as an empty field.
    void setEmptyValue(std::optional<double> value) { m_emptyValue = value; }
    /// The limits may come in either order.
    void setRange(int a, int b);
    /// The number typed, unless the text is no whole number or the number lies outside the range.
    std::optional<int> rangedValue() const;
    /// Tells the user what `rangedValue` takes.
    wxString rangeMessage() const;

private:
    void OnChar(wxKeyEvent& event);

    int m_minValue = std::numeric_limits<int>::min() + 2;
    int m_maxValue = std::numeric_limits<int>::max();
    std::optional<double> m_emptyValue;
};
