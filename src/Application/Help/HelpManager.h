#pragma once

#include "Application/Help/HelpItemText.h"
#include "Application/Help/HelpTopic.h"

#include <span>

/// What an author's copy of the help calls its English folder.
inline constexpr const char* kAuthoringEnglishFolder = "ROOT";

struct eHelpLanguage {
    const wchar_t* name;
    const char* folder;
};

/// The help store: where the files are, and the page for a topic. It keeps no content, and follows the option
/// `HelpLanguage` at every call, so there is nothing to load at start-up or to reload.
class eHelpManager {
public:
    /// The newest "minimumProjectVersion" of a help that this program may edit.
    static constexpr int kProjectVersion = 3073;

    /// In the order of the option's values.
    static std::span<const eHelpLanguage> languages();
    /// The option's value, or English when that names no language.
    static int language();

    /// Serves an author's copy from now on, whose English folder is "ROOT", instead of the installed help.
    void beginAuthoring(const wxString& root);
    /// Only then may help files be written.
    bool helpAuthoringMode() const { return m_helpAuthoringMode; }
    /// In authoring mode, raises the version in "meta.xml" to this program's. Where that file is missing or too new it
    /// tells the user and ends the mode. Returns whether the mode is still on.
    bool checkMetaVersion();

    /// Neither ends in a separator. The English images serve every language.
    wxString languageFolder() const;
    wxString imagesFolder() const;
    /// The path of "\Fueling.xml" in the language folder, whatever its letter case there. It need not exist. Empty for
    /// a key that would lead out of the folder.
    wxString scopePath(const wxString& scopeFile) const;
    /// The same in the English folder.
    wxString englishScopePath(const wxString& scopeFile) const;

    /// The page, in English where the language lacks it. For a missing one, a note that says so.
    wxString getItemMarkup(const eHelpTopic& topic) const;

    /// The note for a missing page tells how to make one.
    bool developerMode = false;

private:
    struct ePage {
        eHelpItemText text;
        bool isTranslated = false;
    };

    wxString folderOf(int language) const;
    ePage readPage(const eHelpTopic& topic) const;
    wxString translationFooter() const;

    /// Empty for the installed help.
    wxString m_authoringRoot;
    bool m_helpAuthoringMode = false;
};

/// Assigning `{}` returns to the state at start.
extern eHelpManager g_helpManager;
