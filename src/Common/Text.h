#pragma once

#include <wx/string.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Empty when the bytes are not UTF-8. The way back is `wxString::utf8_string`.
wxString fromUtf8(std::string_view text);

/// The 8-bit code page of the ECU and of older files is ISO-8859-1.
wxString fromLatin1(std::string_view text);
/// A character outside the code page becomes "?".
std::string toLatin1(const wxString& text);

/// Without the ASCII white space at both ends.
wxString trimmed(wxString text);

wxString padStringRight(wxString text, std::size_t width);

/// Every part is trimmed and empty parts are kept, but a blank text has no part at all.
std::vector<wxString> splitString(const wxString& text, wxUniChar separator);

/// Leading empty texts add no separator.
wxString joinStrings(std::span<const wxString> texts, const wxString& separator);

wxString pluralForm(int count, const wxString& one, const wxString& other);
/// Polish plurals: `few` is for counts that end in 2 to 4, but not in 12 to 14.
wxString pluralForm(unsigned count, const wxString& one, const wxString& few, const wxString& many);

/// -1, 0 or 1, with runs of digits compared as numbers of any length: "x9" < "x10", "a007" = "a7".
int naturalCompare(std::string_view a, std::string_view b);
int naturalCompareNoCase(std::string_view a, std::string_view b);
/// As above, but other characters follow the alphabet of the user's locale.
int naturalCompareWide(const wxString& a, const wxString& b);
int naturalCompareWideNoCase(const wxString& a, const wxString& b);
