/*
 * Keeps a number as the text of the field and parses it anew at each reading. `getValue` and
 * `getIntValue` fall back to a number whatever the text, while `rangedValue` gives none for a text
 * it does not accept. `OnChar` filters typed characters only, so the readers must cope with any
 * text.
 */
#include "UI/Widgets/NumberCtrl.h"

#include "Common/Numbers.h"
#include "Common/Texts.h"

#include <algorithm>
#include <cmath>

wxNumberCtrl::wxNumberCtrl(wxWindow* parent, int value, const wxSize& size, long style)
    : wxTextCtrl(parent, wxID_ANY, value == 0 ? wxString() : formatFixed(value, 0), wxDefaultPosition, size, style)
{
    Bind(wxEVT_CHAR, &wxNumberCtrl::OnChar, this);
}

double wxNumberCtrl::getValue() const
{
    return IsEmpty() ? m_emptyValue.value_or(0) : parseTypedNumber(GetValue()).value_or(0);
}

int wxNumberCtrl::getIntValue() const
{
    using eLimits = std::numeric_limits<int>;
    // Clamped first, because converting a double beyond the limits of int is undefined: 3000000000
    // gives 2147483647. A fraction is cut off.
    return static_cast<int>(std::clamp<double>(getValue(), eLimits::min(), eLimits::max()));
}

void wxNumberCtrl::setValue(int value)
{
    setDoubleValue(value, 0);
}

void wxNumberCtrl::setDoubleValue(double value, int decimals)
{
    SetValue(value == m_emptyValue ? wxString() : formatFixed(value, decimals));
}

void wxNumberCtrl::setRange(int a, int b)
{
    m_minValue = std::min(a, b);
    m_maxValue = std::max(a, b);
}

std::optional<int> wxNumberCtrl::rangedValue() const
{
    const std::optional<double> number = IsEmpty() ? m_emptyValue : parseTypedNumber(GetValue());
    // 2.5 is refused, not rounded. Past these checks the number fits an int.
    if (!number || *number != std::trunc(*number) || *number < m_minValue || *number > m_maxValue)
        return std::nullopt;
    return static_cast<int>(*number);
}

wxString wxNumberCtrl::rangeMessage() const
{
    return formatText(eText::WholeNumberOutOfRange, m_minValue, m_maxValue);
}

void wxNumberCtrl::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Select all, cut, copy, paste and undo come with Ctrl or as control characters; Delete, Home, End, the arrows and
    // the keypad's keys lie beyond the characters.
    const bool isEditingKey = event.ControlDown() || key < WXK_SPACE || key == WXK_DELETE || key >= WXK_START;
    // An empty text passes this test too. `ChangeValue` sends no text event, so listeners see just
    // the change that the digit makes: "0" and then 5 gives "5".
    if (key >= '0' && key <= '9') {
        // The digit replaces a zero, but a minus sign stays.
        if (GetValue().find_first_not_of('0') == wxString::npos)
            ChangeValue({});
        event.Skip();
    } else {
        event.Skip(isEditingKey || (key == '-' && m_minValue < 0));
    }
}
