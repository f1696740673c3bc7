#include "Common/Text.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <cwchar>
#include <cwctype>

namespace {

template <typename Difference>
int signOf(Difference difference)
{
    return (difference > 0) - (difference < 0);
}

template <typename Char>
bool startsWithDigit(std::basic_string_view<Char> text)
{
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

/// Removes the leading digits from the text and returns them without their leading zeros.
template <typename Char>
std::basic_string_view<Char> takeNumber(std::basic_string_view<Char>& text)
{
    while (text.starts_with('0'))
        text.remove_prefix(1);
    const auto start = text;
    while (startsWithDigit(text))
        text.remove_prefix(1);
    return start.substr(0, start.size() - text.size());
}

/// Skips what both texts have in common. Not 0 when two numbers decide; else the texts are left at their difference.
template <typename Char>
int skipCommonStart(std::basic_string_view<Char>& a, std::basic_string_view<Char>& b)
{
    while (!a.empty() && !b.empty()) {
        if (startsWithDigit(a) && startsWithDigit(b)) {
            const auto first = takeNumber(a);
            const auto second = takeNumber(b);
            if (first.size() != second.size())
                return signOf(first.size() <=> second.size());
            if (first != second)
                return signOf(first.compare(second));
        } else if (a.front() == b.front()) {
            a.remove_prefix(1);
            b.remove_prefix(1);
        } else {
            break;
        }
    }
    return 0;
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

} // namespace

wxString fromUtf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

wxString fromLatin1(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    std::ranges::transform(text, wide.begin(), [](unsigned char c) { return static_cast<wchar_t>(c); });
    return wide;
}

std::string toLatin1(const wxString& text)
{
    std::string narrow;
    narrow.reserve(text.length());
    for (const wxUniChar c : text)
        narrow += c.GetValue() <= 0xFF ? static_cast<char>(c.GetValue()) : '?';
    return narrow;
}

wxString trimmed(wxString text)
{
    text.Trim(true).Trim(false);
    return text;
}

wxString padStringRight(wxString text, std::size_t width)
{
    if (text.length() < width)
        text.Pad(width - text.length());
    return text;
}

std::vector<wxString> splitString(const wxString& text, wxUniChar separator)
{
    const wxString whole = trimmed(text);
    std::vector<wxString> parts;
    if (whole.empty())
        return parts;

    std::size_t start = 0;
    for (std::size_t end = whole.find(separator); end != wxString::npos; end = whole.find(separator, start)) {
        parts.push_back(trimmed(whole.substr(start, end - start)));
        start = end + 1;
    }
    parts.push_back(trimmed(whole.substr(start)));
    return parts;
}

wxString joinStrings(std::span<const wxString> texts, const wxString& separator)
{
    wxString joined;
    for (const wxString& text : texts) {
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined;
}

wxString pluralForm(int count, const wxString& one, const wxString& other)
{
    return count == 1 ? one : other;
}

wxString pluralForm(unsigned count, const wxString& one, const wxString& few, const wxString& many)
{
    if (count == 1)
        return one;
    const unsigned units = count % 10;
    const unsigned tens = count / 10 % 10;
    return units >= 2 && units <= 4 && tens != 1 ? few : many;
}

int naturalCompare(std::string_view a, std::string_view b)
{
    if (const int order = skipCommonStart(a, b); order != 0)
        return order;
    const auto first = [](std::string_view text) { return static_cast<signed char>(text.empty() ? '\0' : text[0]); };
    return signOf(first(a) - first(b));
}

int naturalCompareNoCase(std::string_view a, std::string_view b)
{
    return naturalCompare(upperCase(a), upperCase(b));
}

int naturalCompareWide(const wxString& a, const wxString& b)
{
    std::wstring_view restA = a.wc_str();
    std::wstring_view restB = b.wc_str();
    if (const int order = skipCommonStart(restA, restB); order != 0)
        return order;
    // Both views still end at their text's terminator.
    return signOf(std::wcscoll(restA.data(), restB.data()));
}

int naturalCompareWideNoCase(const wxString& a, const wxString& b)
{
    return naturalCompareWide(a.Upper(), b.Upper());
}
