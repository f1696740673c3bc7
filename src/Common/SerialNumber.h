#pragma once

#include <wx/string.h>

#include <cstdint>

/// An ECU's serial number: 8 or 12 digits, the last of which checks the others.
struct eSerialNumber {
    bool is12Digits = false;
    bool isValid = false;
    std::uint64_t number = 0;
    wxString digits;
    /// "1234-5670" or "123-4567-89015".
    wxString displayText;

    /// A text that `isValidSerialNumber` refuses empties the record.
    void setText(const wxString& text, bool testCheckDigit);
    void clear();

    bool operator==(const eSerialNumber& other) const;
};

/// The check digit over the first `count` characters.
int serialCheckDigit(const wxString& text, std::size_t count, unsigned offset);

bool isValidSerialNumber(const wxString& text, bool testCheckDigit);

/// Completes 7 or 11 digits; any other text comes back unchanged.
wxString appendSerialCheckDigit(const wxString& text);

/// The display form of a valid serial number; any other text comes back unchanged.
wxString formatSerialNumber(const wxString& text);

/// Takes the number with or without separators and check digit. Explains a refusal; the record is then empty.
eSerialNumber askSerialNumber(const wxString& defaultText, const wxString& prompt);
