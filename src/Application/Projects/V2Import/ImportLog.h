#pragma once

#include <wx/string.h>

#include <vector>

/// What an import did, for the user to read afterwards. A text ends its line only if it ends in a line feed.
struct eImportLog {
    enum class Style { Plain, Section, Warning };

    struct eEntry {
        Style style;
        wxString text;
    };

    void logText(const wxString& text) { entries.push_back({Style::Plain, text}); }
    void logSection(const wxString& name) { entries.push_back({Style::Section, "\n" + name + "\n"}); }
    void logWarning(const wxString& text) { entries.push_back({Style::Warning, "WARNING: " + text}); }

    wxString plainText() const
    {
        wxString text;
        for (const eEntry& entry : entries)
            text += entry.text;
        return text;
    }

    std::vector<eEntry> entries;
};
