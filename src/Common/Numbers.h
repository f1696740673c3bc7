#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

// The readers take leading white space and a sign, and want the whole text. None of them yields a NaN or an infinity.

/// Decimal, within 32 bits.
std::optional<int> parseInt(const wxString& text);
std::optional<std::int64_t> parseInt64(const wxString& text);
/// With a decimal point whatever the locale: for files.
std::optional<double> parseDouble(const wxString& text);
/// With a point or a comma whatever the locale, and blanks around it: for what the user types or pastes.
std::optional<double> parseTypedNumber(const wxString& text);

/// "%.*f" with a decimal point whatever the locale.
wxString formatFixed(double value, int decimals);
/// The shortest text, with a point and no exponent, that reads back as the same value.
wxString formatShortest(double value);
wxString formatShortest(float value);
/// A value held with 0, 1 or 2 implied decimals; any other code stands for 3.
wxString formatScaledInt(int value, int decimalsCode);

int textToInt(const wxString& text, int fallback);
/// `value` gets whatever could be read from the start of the text, else 0.
bool textToIntChecked(const wxString& text, int& value);

/// Only "0" and "1" are truth values.
bool textToBool(const wxString& text, bool fallback);
bool textToBoolChecked(const wxString& text, bool& value);

/// Takes the locale's decimal separator or a point. A readable start is stored even when the rest is refused.
bool textToDouble(const wxString& text, double& value);
double textToDoubleOr(const wxString& text, double fallback);
/// As `textToDouble`, but stores 0 when nothing is readable.
bool textToFloat(const wxString& text, float& value);
float textToFloatOr(const wxString& text, float fallback);

/// Only the digits 0 to 9; true for the empty text.
bool isDigitsText(const wxString& text);
/// `isDigitsText`, or hexadecimal digits after "0x".
bool isNumberText(const wxString& text);
/// Hexadecimal after "0x", else decimal. Reads as far as it can, 0 when that is nothing, and saturates at 32 bits.
int parseIntText(const wxString& text);
