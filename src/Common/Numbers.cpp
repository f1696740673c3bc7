#include "Common/Numbers.h"

#include "Common/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwchar>
#include <limits>
#include <utility>

namespace {

constexpr int kMaxDecimals = 60;

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

template <typename T>
std::optional<T> readInteger(const wxString& text)
{
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(start, &end, 10);
    if (end == start || end != start + text.length() || errno == ERANGE || !std::in_range<T>(value))
        return std::nullopt;
    return static_cast<T>(value);
}

template <typename T, typename... Precision>
wxString formatReal(T value, Precision... precision)
{
    std::array<char, 400> buffer; // the longest double has 309 digits before the point, or 324 after it
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, precision...).ptr;
    return wxString::FromAscii(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

} // namespace

std::optional<int> parseInt(const wxString& text)
{
    return readInteger<int>(text);
}

std::optional<std::int64_t> parseInt64(const wxString& text)
{
    return readInteger<std::int64_t>(text);
}

std::optional<double> parseDouble(const wxString& text)
{
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = wcstod_l(start, &end, cLocale());
    if (end == start || end != start + text.length() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseTypedNumber(const wxString& text)
{
    wxString withPoint = trimmed(text);
    withPoint.Replace(",", ".");
    return parseDouble(withPoint);
}

std::optional<bool> parseBool(const wxString& text)
{
    if (text == "0" || text == "1")
        return text == "1";
    return std::nullopt;
}

wxString formatFixed(double value, int decimals)
{
    return formatReal(value, std::clamp(decimals, 0, kMaxDecimals));
}

wxString formatInteger(long long value)
{
    std::array<char, std::numeric_limits<long long>::digits10 + 3> buffer;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
    return wxString::FromAscii(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

wxString formatShortest(double value)
{
    return formatReal(value);
}

wxString formatShortest(float value)
{
    return formatReal(value);
}

bool isDigitsText(const wxString& text)
{
    return text.find_first_not_of(L"0123456789") == wxString::npos;
}
