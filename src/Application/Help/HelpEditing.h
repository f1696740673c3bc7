#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

// What the help editor's tools compute.

/// Replaces the characters from `start` up to `end`, and tells what is selected afterwards.
struct eMarkupEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    wxString text;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
};

/// Wraps the selection in a marker such as "**", or takes away the pair around or just inside it. Without a
/// selection it writes one marker.
eMarkupEdit toggleMarker(const wxString& markup, std::size_t start, std::size_t end, const wxString& marker);

/// The picture pattern for a file; nothing when it lies outside the images folder.
std::optional<wxString> imageMarkup(const wxString& path, const wxString& imagesFolder);

/// The degree sign, lambda, omega and the Greek alphabet.
std::vector<wchar_t> specialSymbols();
/// "&#xb0;"
wxString symbolMarkup(wchar_t symbol);

struct eHelpProgress {
    wxString label;
    int done = 0;
    int total = 0;

    int percent() const;
};

wxString formatHelpReport(std::vector<eHelpProgress> branches);
