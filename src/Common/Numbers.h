#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

// The readers take leading white space and a sign, and want the whole text; they answer nothing for any other. None
// of them yields a NaN or an infinity.

/// Decimal, within 32 bits.
std::optional<int> parseInt(const wxString& text);
std::optional<std::int64_t> parseInt64(const wxString& text);
/// With a decimal point whatever the locale: for files.
std::optional<double> parseDouble(const wxString& text);
/// With a point or a comma whatever the locale, and blanks around it: for what the user types or pastes.
std::optional<double> parseTypedNumber(const wxString& text);
/// Only "0" and "1" are truth values.
std::optional<bool> parseBool(const wxString& text);

/// "%.*f" with a decimal point whatever the locale.
wxString formatFixed(double value, int decimals);
/// As printf's "%d", without its cost: live displays format numbers at every tick.
wxString formatInteger(long long value);
/// The shortest text, with a point and no exponent, that reads back as the same value.
wxString formatShortest(double value);
wxString formatShortest(float value);

/// Only the digits 0 to 9; true for the empty text.
bool isDigitsText(const wxString& text);
