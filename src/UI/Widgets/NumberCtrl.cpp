#include "UI/Widgets/NumberCtrl.h"

#include "Common/Numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kEditingKeys = std::to_array<int>(
    {WXK_BACK, WXK_TAB, WXK_DELETE, WXK_END, WXK_HOME, WXK_LEFT, WXK_RIGHT, WXK_NUMPAD_END, WXK_NUMPAD_BEGIN});

} // namespace

wxNumberCtrl::wxNumberCtrl(wxWindow* parent, int value, const wxSize& size, long style)
    : wxTextCtrl(parent, wxID_ANY, value == 0 ? wxString() : formatFixed(value, 0), wxDefaultPosition, size, style)
{
    Bind(wxEVT_CHAR, &wxNumberCtrl::OnChar, this);
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        clampToRange();
        event.Skip();
    });
}

double wxNumberCtrl::getValue() const
{
    return IsEmpty() ? m_emptyValue.value_or(0) : parseTypedNumber(GetValue()).value_or(0);
}

int wxNumberCtrl::getIntValue() const
{
    using eLimits = std::numeric_limits<int>;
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
    clampToRange();
}

void wxNumberCtrl::clampToRange()
{
    const double value = getValue();
    if (value < m_minValue || value > m_maxValue)
        SetValue(formatFixed(value < m_minValue ? m_minValue : m_maxValue, 0));
}

void wxNumberCtrl::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN) {
        clampToRange();
        event.Skip();
    } else if (key >= '0' && key <= '9') {
        // The digit replaces a zero, but a minus sign stays.
        if (GetValue().find_first_not_of('0') == wxString::npos)
            ChangeValue({});
        event.Skip();
    } else {
        event.Skip(key == '-' ? m_minValue < 0 : std::ranges::count(kEditingKeys, key) > 0);
    }
}
