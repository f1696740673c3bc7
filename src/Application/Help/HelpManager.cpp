/*
 * Finds the help's XML files and puts together the markup of a page. A scope key such as
 * "\Fueling.xml" becomes a path through scopePath() or englishScopePath(), below the installed
 * help or an author's root, in the folder of the language that the option names at that moment.
 * getItemMarkup() reads a page in that language, then in English, follows an include, and adds a
 * footer or gives a note. beginAuthoring() must come before checkMetaVersion(), which only returns
 * false while authoring mode is off.
 */
#include "Application/Help/HelpManager.h"

#include "Application/Help/TrackdownDocument.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Paths.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

eHelpManager g_helpManager;

namespace {

// The index of an entry is the option's value, so moving one changes what a stored option means.
constexpr eHelpLanguage kLanguages[] = {
    {L"English", "EN"}, {L"Polski", "PL"},   {L"Espanol", "ES"}, {L"Français", "FR"},
    {L"Deutsch", "DE"}, {L"Italiano", "IT"}, {L"Nihongo", "JA"},
};

constexpr const char* kVersionAttribute = "minimumProjectVersion";
// Above kProjectVersion, so that a meta file without the attribute is refused as too new instead
// of being raised.
constexpr int kUnknownVersion = 65535;

/// Links are written without regard to the letter case of file names.
wxString nameOnDisk(const wxString& folder, const wxString& name)
{
    if (wxFileExists(folder + '/' + name) || !wxDirExists(folder))
        return name;
    // Keeps wxWidgets from reporting a folder that cannot be opened; the name then comes back
    // unchanged.
    const wxLogNull quiet;
    const wxDir directory(folder);
    wxString candidate;
    for (bool found = directory.IsOpened() && directory.GetFirst(&candidate); found;
         found = directory.GetNext(&candidate)) {
        if (candidate.IsSameAs(name, false))
            return candidate;
    }
    return name;
}

wxString pathIn(const wxString& folder, const wxString& scopeFile)
{
    wxString name;
    // The key must be one backslash and a bare file name: "\Fueling.xml" passes, while
    // "\..\Fueling.xml" still holds a backslash after the first and gives an empty path.
    const bool isPlainName = scopeFile.StartsWith("\\", &name) && name.EndsWith(".xml") &&
                             name.find_first_of("/\\") == wxString::npos && name.find('\0') == wxString::npos;
    return isPlainName ? folder + '/' + nameOnDisk(folder, name) : wxString();
}

} // namespace

std::span<const eHelpLanguage> eHelpManager::languages()
{
    return kLanguages;
}

int eHelpManager::language()
{
    const int option = g_appConfig.getOption(eOption::HelpLanguage);
    // The range check is what lets folderOf() index the table with the result.
    return option >= 0 && option < std::ssize(kLanguages) ? option : kLanguageEnglish;
}

void eHelpManager::beginAuthoring(const wxString& root)
{
    m_authoringRoot = root;
    m_helpAuthoringMode = true;
}

bool eHelpManager::checkMetaVersion()
{
    if (!m_helpAuthoringMode)
        return false;
    const auto refuse = [this](const wxString& message) {
        m_helpAuthoringMode = false;
        userPrompts().showMessage({.text = message, .icon = eMessageIcon::Warning});
        return false;
    };

    const wxString path = scopePath("\\meta.xml");
    wxXmlDocument meta;
    if (!loadXmlFile(meta, path))
        return refuse(getText(eText::HelpMetaMissing));
    // As unsigned, a negative version turns into a huge one and is refused: -1 becomes 4294967295,
    // above 3073.
    const auto version = static_cast<unsigned>(getXmlAttributeInt(meta.GetRoot(), kVersionAttribute, kUnknownVersion));
    if (version > kProjectVersion)
        return refuse(formatText(eText::HelpMetaTooNew, version, unsigned{kProjectVersion}));
    if (version < kProjectVersion) {
        setXmlAttribute(meta.GetRoot(), kVersionAttribute, std::to_string(kProjectVersion));
        // A failed save is shown but leaves the mode on.
        if (const eStatus saved = saveXmlFile(meta, path); !saved)
            showError(saved.reason());
    }
    return true;
}

wxString eHelpManager::folderOf(int language) const
{
    if (m_authoringRoot.empty())
        return dataPath("Resources/Help") + '/' + kLanguages[language].folder;
    return m_authoringRoot + '/' +
           (language == kLanguageEnglish ? kAuthoringEnglishFolder : kLanguages[language].folder);
}

wxString eHelpManager::languageFolder() const
{
    return folderOf(language());
}

wxString eHelpManager::imagesFolder() const
{
    return folderOf(kLanguageEnglish) + "/Images";
}

wxString eHelpManager::scopePath(const wxString& scopeFile) const
{
    return pathIn(languageFolder(), scopeFile);
}

wxString eHelpManager::englishScopePath(const wxString& scopeFile) const
{
    return pathIn(folderOf(kLanguageEnglish), scopeFile);
}

eHelpManager::ePage eHelpManager::readPage(const eHelpTopic& topic) const
{
    constexpr eAssemblyOptions kForReading{.expandIntoBody = true};
    if (language() != kLanguageEnglish) {
        // Only text found here counts as translated, which later earns it the footer; an empty
        // item falls through to English.
        if (eHelpItemText text = readItemText(scopePath(topic.scopeFile), topic.item, kForReading); !text.isEmpty())
            return {std::move(text), true};
    }
    return {readItemText(englishScopePath(topic.scopeFile), topic.item, kForReading), false};
}

wxString eHelpManager::translationFooter() const
{
    const eHelpTopic footer = eHelpTopic::inScope(kMiscScopeName, "footer_for_internal_use");
    return readItemText(scopePath(footer.scopeFile), footer.item, {}).body;
}

wxString eHelpManager::getItemMarkup(const eHelpTopic& topic) const
{
    ePage page = readPage(topic);

    eTrackdownDocument body(false);
    body.setText(page.text.body);
    wxString scope;
    wxString item;
    // Replaces the whole page, header included, and only once: an include in the included page is
    // not followed, so two pages that include each other cannot loop. A malformed one leaves the
    // scope or item empty and the page as it was.
    if (body.parseInclude(scope, item) && !scope.empty() && !item.empty())
        page = readPage(eHelpTopic::inScope(scope, item));

    if (page.text.isEmpty()) {
        // An author must see why the page is empty when its file is there but cannot be read.
        wxXmlDocument scope;
        const wxString path = scopePath(topic.scopeFile);
        if (const eStatus loaded = m_helpAuthoringMode && wxFileExists(path) ? loadXmlFile(scope, path) : eStatus();
            !loaded)
            return loaded.reason();
        return getText(developerMode ? eText::NoHelpNodeUseHelp : eText::WorkInProgress);
    }
    // The exporter turns "--" into a rule and takes the line feed with it, so no blank line
    // follows.
    wxString markup = page.text.header + "--\n" + page.text.body;
    if (const wxString footer = page.isTranslated ? translationFooter() : wxString(); !footer.empty())
        markup << "\n<br> <br>--__" << footer << "__";
    return markup;
}
