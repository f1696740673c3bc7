/*
 * Computes markup edits, picture and symbol markup and a progress report from the values passed
 * in, and leaves it to the caller to apply the results.
 */
#include "Application/Help/HelpEditing.h"

#include <wx/filename.h>

#include <algorithm>

eMarkupEdit toggleMarker(const wxString& markup, std::size_t start, std::size_t end, const wxString& marker)
{
    const std::size_t length = marker.length();
    if (start == end)
        return {start, end, marker, start + length, start + length};

    const wxString selected = markup.Mid(start, end - start);
    // With "ab" selected in "**ab**", from 2 to 4, the edit replaces 0 to 6 with "ab" and then
    // selects 0 to 2.
    if (start >= length && markup.Mid(start - length, length) == marker && markup.Mid(end, length) == marker)
        return {start - length, end + length, selected, start - length, end - length};
    // The length check keeps a selection such as "***" from counting as a pair of "**": the two
    // markers would overlap, and the length left between them would fall below zero.
    if (selected.length() >= 2 * length && selected.StartsWith(marker) && selected.EndsWith(marker))
        return {start, end, selected.Mid(length, selected.length() - 2 * length), start, end - 2 * length};
    return {start, end, marker + selected + marker, start + length, end + length};
}

std::optional<wxString> imageMarkup(const wxString& path, const wxString& imagesFolder)
{
    wxFileName file(path);
    if (!file.MakeRelativeTo(imagesFolder) || file.GetFullPath().StartsWith("../"))
        return std::nullopt;
    return "![](" + file.GetFullPath() + " width x height)\n";
}

std::vector<wchar_t> specialSymbols()
{
    std::vector<wchar_t> symbols{L'°', L'λ', L'Ω'};
    for (const auto& [first, last] : {std::pair(L'α', L'ω'), std::pair(L'Α', L'Ω')}) {
        for (wchar_t letter = first; letter <= last; ++letter)
            symbols.push_back(letter);
    }
    return symbols;
}

wxString symbolMarkup(wchar_t symbol)
{
    return wxString::Format("&#x%x;", static_cast<unsigned>(symbol));
}

int eHelpProgress::percent() const
{
    // A branch without items counts as 0. The fraction is cut off, so 2 of 3 gives 66.
    return total == 0 ? 0 : static_cast<int>(static_cast<double>(done) / total * 100);
}

wxString formatHelpReport(std::vector<eHelpProgress> branches)
{
    constexpr int kBarSteps = 10;
    // In a message box's font, an "=" is this many blanks wide.
    constexpr double kBlanksPerStep = 2.7;

    std::ranges::stable_sort(branches, std::greater(), &eHelpProgress::percent);
    wxString report;
    for (const eHelpProgress& branch : branches) {
        // Rounds to the nearest step: 66 percent gives 71 / 10 = 7 signs, and the 3 steps left
        // give 8.1, cut to 8 blanks.
        const int filled = (branch.percent() + kBarSteps / 2) / kBarSteps;
        const auto blanks = static_cast<std::size_t>((kBarSteps - filled) * kBlanksPerStep);
        report << '[' << wxString('=', filled) << wxString(' ', blanks) << "]   " << branch.label
               << wxString::Format("  %d%%  %i / %i \n", branch.percent(), branch.done, branch.total);
    }
    return report;
}
