#pragma once

#include "Application/ProjectTree/TreeIndex.h"

/// The text in lower case, cut at blanks. No word is empty.
std::vector<wxString> searchWordsOf(const wxString& text);

/// How well the entry's path and its parameters' names fit the words: 0 for not at all, 1 when there are no words.
int scoreEntry(const eTreeIndexEntry& entry, const std::vector<wxString>& words);

struct eTreeSearchResult {
    /// By entry: it matches, or lies above or below one that does.
    std::vector<bool> kept;
    /// The branches to open so that the best matches, and all that have every word, can be seen.
    std::vector<int> opened;
    /// The best match that is closest to the root.
    int target = kNoEntry;
};

/// Without words everything is kept, nothing is opened, and the first entry is the target.
eTreeSearchResult searchTree(const eTreeIndex& index, const std::vector<wxString>& words);
