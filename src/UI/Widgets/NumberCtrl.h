#pragma once

#include <wx/textctrl.h>

#include <limits>
#include <optional>

/// A field for whole numbers, which brings its number into range on Enter and when it loses the focus.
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
    /// The limits may come in either order. Applies them at once.
    void setRange(int a, int b);
    void clampToRange();

private:
    void OnChar(wxKeyEvent& event);

    int m_minValue = std::numeric_limits<int>::min() + 2;
    int m_maxValue = std::numeric_limits<int>::max();
    std::optional<double> m_emptyValue;
};
