#pragma once

#include <wx/string.h>

#include <string_view>

/// What the markup holds from a "[" on: "[text](target)", or the start of it.
struct eTrackdownLink {
    /// `markup` starts with the bracket.
    explicit eTrackdownLink(std::wstring_view markup);

    bool isValid() const { return !text.empty() && (isClosed || !target.empty()); }
    /// The typed text, but for "Auto" and "auto" the name of the tree item that the link leads to.
    wxString shownText() const;

    /// All the characters that the construct takes up.
    std::wstring_view source;
    std::wstring_view text;
    std::wstring_view target;
    /// A ")" or a line feed ended the target, not the end of the markup.
    bool isClosed = false;
};
