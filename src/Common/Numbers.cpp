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

/// The number at the start of a text.
template <typename T>
struct eReading {
    std::optional<T> value;
    bool isWholeText = false;

    std::optional<T> whole() const { return isWholeText ? value : std::nullopt; }
};

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

template <typename T>
eReading<T> readInteger(const wxString& text)
{
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(start, &end, 10);
    if (end == start || errno == ERANGE || !std::in_range<T>(value))
        return {};
    return {static_cast<T>(value), end == start + text.length()};
}

/// In the given locale, else in the process's.
eReading<double> readReal(const wxString& text, locale_t locale = nullptr)
{
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = locale ? wcstod_l(start, &end, locale) : std::wcstod(start, &end);
    if (end == start || errno == ERANGE || !std::isfinite(value))
        return {};
    return {value, end == start + text.length()};
}

template <typename T, typename... Precision>
wxString formatReal(T value, Precision... precision)
{
    std::array<char, 400> buffer; // the longest double has 309 digits before the point, or 324 after it
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, precision...).ptr;
    return wxString::FromAscii(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

bool hasHexPrefix(const wxString& text)
{
    return text.length() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

} // namespace

std::optional<int> parseInt(const wxString& text)
{
    return readInteger<int>(text).whole();
}

std::optional<std::int64_t> parseInt64(const wxString& text)
{
    return readInteger<std::int64_t>(text).whole();
}

std::optional<double> parseDouble(const wxString& text)
{
    return readReal(text, cLocale()).whole();
}

std::optional<double> parseTypedNumber(const wxString& text)
{
    wxString withPoint = trimmed(text);
    withPoint.Replace(",", ".");
    return parseDouble(withPoint);
}

wxString formatFixed(double value, int decimals)
{
    return formatReal(value, std::clamp(decimals, 0, kMaxDecimals));
}

wxString formatShortest(double value)
{
    return formatReal(value);
}

wxString formatShortest(float value)
{
    return formatReal(value);
}

wxString formatScaledInt(int value, int decimalsCode)
{
    constexpr std::array kDivisors{1.0, 10.0, 100.0, 1000.0};
    const int decimals = decimalsCode >= 0 && decimalsCode <= 2 ? decimalsCode : 3;
    return formatFixed(value / kDivisors[decimals], decimals);
}

int textToInt(const wxString& text, int fallback)
{
    return parseInt(text).value_or(fallback);
}

bool textToIntChecked(const wxString& text, int& value)
{
    const eReading<int> reading = readInteger<int>(text);
    value = reading.value.value_or(0);
    return reading.isWholeText;
}

bool textToBool(const wxString& text, bool fallback)
{
    bool value = false;
    return textToBoolChecked(text, value) ? value : fallback;
}

bool textToBoolChecked(const wxString& text, bool& value)
{
    value = text == "1";
    return value || text == "0";
}

bool textToDouble(const wxString& text, double& value)
{
    const auto attempt = [&value](const wxString& candidate) {
        const eReading<double> reading = readReal(candidate);
        value = reading.value.value_or(value);
        return reading.isWholeText;
    };
    if (attempt(text))
        return true;
    wxString withComma = text;
    withComma.Replace(".", ",");
    return attempt(withComma);
}

double textToDoubleOr(const wxString& text, double fallback)
{
    double value = 0;
    return textToDouble(text, value) ? value : fallback;
}

bool textToFloat(const wxString& text, float& value)
{
    double wide = 0;
    const bool isNumber = textToDouble(text, wide);
    const bool fits = std::abs(wide) <= std::numeric_limits<float>::max();
    value = fits ? static_cast<float>(wide) : 0;
    return isNumber && fits;
}

float textToFloatOr(const wxString& text, float fallback)
{
    float value = 0;
    return textToFloat(text, value) ? value : fallback;
}

bool isDigitsText(const wxString& text)
{
    return text.find_first_not_of(L"0123456789") == wxString::npos;
}

bool isNumberText(const wxString& text)
{
    if (hasHexPrefix(text))
        return text.find_first_not_of(L"0123456789abcdefABCDEF", 2) == wxString::npos;
    return isDigitsText(text);
}

int parseIntText(const wxString& text)
{
    const wchar_t* start = text.wc_str();
    const long long value =
        hasHexPrefix(text) ? std::wcstoll(start + 2, nullptr, 16) : std::wcstoll(start, nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
