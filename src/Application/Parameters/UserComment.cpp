/*
 * Reads and writes the project comment as Latin-1 bytes in a model table, and shortens text that
 * was edited past the limit.
 */
#include "Application/Parameters/UserComment.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Text.h"

#include <algorithm>

std::optional<wxString> readUserComment(const eMemoryMap& map)
{
    const eMemoryMapTblEntry* table = map.findTable(tables::commentData);
    if (!table)
        return std::nullopt;
    std::string bytes;
    // The length is tested first, since a comment that fills the table has no zero to stop at.
    for (int x = 0; bytes.size() < kUserCommentLength && table->getRawCell(x) != 0; ++x)
        bytes += static_cast<char>(table->getRawCell(x));
    return fromLatin1(bytes);
}

void writeUserComment(eMemoryMap& map, const wxString& text)
{
    eMemoryMapTblEntry* table = map.findTable(tables::commentData);
    if (!table)
        return;
    std::string bytes = toLatin1(text);
    // Pads with zeros, which also wipe the rest of a longer old comment.
    bytes.resize(kUserCommentLength);

    eModelEdit edit(map, "Modify project comment");
    for (int x = 0; x < std::ssize(bytes); ++x)
        table->setCell(x, 0, static_cast<unsigned char>(bytes[x]));
    edit.sendWhole(*table);
    edit.commit();
}

eLimitedText limitUserComment(const wxString& previous, const wxString& edited)
{
    if (edited.length() <= kUserCommentLength)
        return {edited, edited.length()};
    const auto difference = std::mismatch(previous.begin(), previous.end(), edited.begin(), edited.end()).first;
    // If 5 characters go in at 60 of 62, the 2 after them must stay: `kept` is 62, so 2 of the 5
    // survive and the caret follows them.
    const std::size_t afterInsertion = previous.end() - difference;
    const std::size_t kept = kUserCommentLength - std::min(afterInsertion, kUserCommentLength);
    return {edited.Left(kept) + edited.Mid(kept + edited.length() - kUserCommentLength), kept};
}
