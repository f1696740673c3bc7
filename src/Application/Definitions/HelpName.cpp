/*
 * Derives the keys and file names under which help is stored from the names that the tree uses.
 * normalizeItemName cleans a name character by character and then folds known series.
 * helpScopeFile adds the older model's prefix and sharedScopeName removes it, both for the same
 * short list of scopes.
 */
#include "Application/Definitions/HelpName.h"

#include "Common/AppIdentity.h"

#include <algorithm>
#include <array>

namespace {

// A stem and the last digit that is folded into 1: with "cyl" and '8', "cyl2" to "cyl8" all become
// "cyl1".
struct eSeries {
    const char* stem;
    char lastNumber;
};

/// The items for which the older model has help files of its own.
constexpr std::array kModelSpecificHelpScopes{"DBW"};
constexpr const char* kOlderModelPrefix = "fernlow_";

bool isModelSpecificScope(const wxString& helpName)
{
    return std::ranges::any_of(kModelSpecificHelpScopes, [&](const char* scope) { return helpName == scope; });
}

constexpr std::array kSeries{eSeries{"output", '5'}, eSeries{"cyl", '8'}, eSeries{"_paramout", '3'}};

void foldSeries(wxString& key)
{
    for (const auto& [stem, lastNumber] : kSeries) {
        if (!key.Contains(stem))
            continue;
        for (char number = '2'; number <= lastNumber; ++number)
            key.Replace(wxString(stem) + number, wxString(stem) + '1');
    }
}

} // namespace

wxString normalizeItemName(const wxString& name, bool collapseNumbers)
{
    // Without collapsing, "Relay #2" is cut to "Relay"; with it, the number stays and the key is
    // "Relay_1".
    const bool endsAtHash = !collapseNumbers && name.Contains('#');
    wxString key;
    for (const wxUniChar c : endsAtHash ? name.BeforeLast('#') : name) {
        if (c == '.' || c == '-' || c == '#')
            key += '_';
        else if (collapseNumbers && c >= '2' && c <= '9')
            key += '1';
        else if (c != ' ' && c != ',' && c != '\\' && c != '/')
            key += c;
    }
    // Folding has to follow the loop, because the stems match only once spaces are gone: "cyl 3"
    // becomes "cyl3", then "cyl1".
    if (!collapseNumbers)
        foldSeries(key);
    return key;
}

wxString helpScopeFile(const wxString& helpName)
{
    const bool isModelSpecific = g_fernlowModel && isModelSpecificScope(helpName);
    return (isModelSpecific ? wxString("\\") + kOlderModelPrefix : wxString("\\")) + helpName + ".xml";
}

wxString sharedScopeName(const wxString& scopeName)
{
    wxString shared;
    return scopeName.StartsWith(kOlderModelPrefix, &shared) && isModelSpecificScope(shared) ? shared : scopeName;
}
