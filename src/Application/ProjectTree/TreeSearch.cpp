/*
 * Ranks the tree's entries against the typed words and works out which to keep, open and select.
 * searchTree scores each entry by its path labels and parameter names, keeps the matches with
 * their ancestors and descendants, then opens the way to the best ones. The words must be in lower
 * case, as searchWordsOf returns them, and the index must list parents before their children.
 */
#include "Application/ProjectTree/TreeSearch.h"

#include "Application/Definitions/TreeNode.h"
#include "Common/Text.h"

#include <algorithm>

namespace {

/// A word is worth more when its place in the text is the label's place in the path.
struct eMatchScore {
    int inPlace;
    int elsewhere;
};

constexpr eMatchScore kWholeLabel{14, 10};
constexpr eMatchScore kPartOfLabel{7, 5};
constexpr int kParameterScore = 6;

// The first level from the root that contains the word decides, even if a deeper one fits better.
// In the path "fueling", "fuel" the word "fuel" at place 0 scores 7 for part of the first label,
// not 10 for the whole of the second.
int scoreWord(const std::vector<wxString>& pathWords, const wxString& word, std::size_t place)
{
    for (std::size_t level = 0; level < pathWords.size(); ++level) {
        if (pathWords[level].Contains(word)) {
            const eMatchScore& score = pathWords[level] == word ? kWholeLabel : kPartOfLabel;
            return level == place ? score.inPlace : score.elsewhere;
        }
    }
    return 0;
}

bool hasParameterWith(const eTreeNode* node, const wxString& word)
{
    return node && node->kind == eNodeKind::ParamBlock &&
           std::ranges::any_of(node->asBlock()->params,
                               [&](const eParamBlockParam& param) { return param.name.Lower().Contains(word); });
}

std::vector<bool> keptEntries(const eTreeIndex& index, const std::vector<int>& scores)
{
    std::vector<bool> kept(index.size());
    // Going forwards, a match is handed down to its whole subtree, because the parent has been
    // decided before its children.
    for (std::size_t i = 0; i < index.size(); ++i)
        kept[i] = scores[i] > 0 || (!index[i].isTopLevel() && kept[index[i].parent]);
    // Ancestors come last, or they would pull in their other children.
    for (std::size_t i = index.size(); i-- > 0;)
        if (kept[i] && !index[i].isTopLevel())
            kept[index[i].parent] = true;
    return kept;
}

bool hasEveryWord(const eTreeIndexEntry& entry, const std::vector<wxString>& words)
{
    return std::ranges::all_of(words, [&](const wxString& word) {
        return std::ranges::any_of(entry.pathWords, [&](const wxString& label) { return label.Contains(word); }) ||
               hasParameterWith(entry.node, word);
    });
}

} // namespace

std::vector<wxString> searchWordsOf(const wxString& text)
{
    std::vector<wxString> words = splitString(text.Lower(), ' ');
    // Two blanks in a row leave an empty word, which every label would contain.
    std::erase(words, wxString());
    return words;
}

int scoreEntry(const eTreeIndexEntry& entry, const std::vector<wxString>& words)
{
    if (words.empty())
        return 1;
    int score = 0;
    // For the words "fuel", "map" the path "fueling", "fuel map" scores 7 + 7 = 14, both being
    // part of a label in place.
    for (std::size_t place = 0; place < words.size(); ++place) {
        score += scoreWord(entry.pathWords, words[place], place);
        if (hasParameterWith(entry.node, words[place]))
            score += kParameterScore;
    }
    return score;
}

eTreeSearchResult searchTree(const eTreeIndex& index, const std::vector<wxString>& words)
{
    if (index.empty())
        return {};
    if (words.empty())
        return {std::vector<bool>(index.size(), true), {}, 0};

    std::vector<int> scores;
    for (const eTreeIndexEntry& entry : index)
        scores.push_back(scoreEntry(entry, words));
    eTreeSearchResult result;
    result.kept = keptEntries(index, scores);
    const int best = std::ranges::max(scores);
    if (best == 0)
        return result;

    // Every entry that has all the words can be seen beside the best by score, which need not be the one the user is
    // after.
    std::vector<bool> opened(index.size());
    for (int i = 0; i < std::ssize(index); ++i) {
        if (scores[i] != best && !hasEveryWord(index[i], words))
            continue;
        // An ancestor that is already open has had those above it opened too, so the climb can
        // stop there.
        for (int above = index[i].parent; above != kNoEntry && !opened[above]; above = index[above].parent) {
            opened[above] = true;
            result.opened.push_back(above);
        }
        // The strict comparison lets the earlier entry win when depths are equal.
        if (scores[i] == best && (result.target == kNoEntry || index[i].depth() < index[result.target].depth()))
            result.target = i;
    }
    // A top-level target has no ancestors to open; it is opened itself to show what lies below it.
    if (index[result.target].isTopLevel())
        result.opened.push_back(result.target);
    return result;
}
