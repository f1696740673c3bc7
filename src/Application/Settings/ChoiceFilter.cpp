/*
 * Narrows a list of choices to those that match a typed filter and picks the one to preselect, in
 * a single pass that keeps their order.
 */
#include "Application/Settings/ChoiceFilter.h"

#include "Common/Text.h"

#include <algorithm>
#include <optional>

eFilteredChoices filterChoices(const ePropertyChoices& choices, const wxString& filter)
{
    const wxString wanted = trimmed(filter.Lower());
    const std::vector<wxString> words = splitString(wanted, ' ');

    eFilteredChoices result;
    std::optional<int> exact;
    std::optional<int> prefix;
    for (const ePropertyChoice& choice : choices) {
        const wxString label = choice.label.Lower();
        if (!std::ranges::all_of(words, [&](const wxString& word) { return label.Contains(word); }))
            continue;
        // Counted in the filtered list, not in `choices`, because bestMatch indexes `listed`.
        const int position = static_cast<int>(result.listed.size());
        // Of several equal labels the last one wins, whereas the first prefix match is kept.
        if (label == wanted)
            exact = position;
        if (!prefix && !words.empty() && label.StartsWith(words.front()))
            prefix = position;
        result.listed.push_back(choice);
    }
    result.bestMatch = exact.value_or(prefix.value_or(0));
    return result;
}
