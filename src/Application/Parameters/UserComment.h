#pragma once

#include <wx/string.h>

#include <optional>

class eMemoryMap;

/// The comment is kept in the ECU, as a table of this many Latin-1 characters.
inline constexpr std::size_t kUserCommentLength = 64;

/// No value when the firmware has no comment.
std::optional<wxString> readUserComment(const eMemoryMap& map);

/// One undo step, and an upload.
void writeUserComment(eMemoryMap& map, const wxString& text);

struct eLimitedText {
    wxString text;
    std::size_t caret;
};

/// For an edit that made the comment too long: of what was inserted, only as much stays as there is room for.
eLimitedText limitUserComment(const wxString& previous, const wxString& edited);
