#pragma once

#include <wx/string.h>

#include <optional>

inline constexpr const char* kMiscScopeName = "MiscElements";
inline constexpr const char* kGeneralScopeName = "GeneralHelp";

inline constexpr const char* kIntroductionItem = "introduction";
inline constexpr const char* kPinoutItem = "pinout";

/// The address of one help page.
struct eHelpTopic {
    /// Such as "\Fueling.xml": a key, which only the help store turns into a path.
    wxString scopeFile;
    wxString item;

    /// On the older model, a scope that it has a file of its own for leads to that file.
    static eHelpTopic inScope(const wxString& scopeName, const wxString& item);
    /// "Fueling"
    wxString scopeName() const;
    /// "help://Fueling/Injectors"
    wxString link() const;

    bool operator==(const eHelpTopic&) const = default;
};

/// What follows "help://", split at its first slash. The scheme itself is skipped unread.
struct eHelpLinkParts {
    explicit eHelpLinkParts(const wxString& link);

    wxString scope;
    wxString item;
};

/// Nothing for a link that does not lead to a help page.
std::optional<eHelpTopic> parseHelpLink(const wxString& link);

bool isWebLink(const wxString& link);
