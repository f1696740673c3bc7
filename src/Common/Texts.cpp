/*
 * Builds a table of UI texts at compile time, with a row for each text and a column for each
 * language, and looks texts up in it with English as the fallback. The chosen language is one
 * process-wide index, which is brought into range before it is stored and then handed to the menu
 * catalog. The platform layer asks for its messages by its own ids, through a callback that maps
 * them to rows of the same table. Deriving a language from the system is separate and leaves the
 * stored index alone.
 */
#include "Common/Texts.h"

#include "Common/MenuCatalog.h"
#include "Platform/Wording.h"

#include <wx/intl.h>

#include <array>
#include <cstdlib>

namespace {

using eTextRow = std::array<const char*, kLanguageCount>;

/// UTF-8; a null cell has no text in that language.
constexpr std::array<eTextRow, kTextCount> kTexts = [] {
    std::array<eTextRow, kTextCount> table{};
// The id is the row itself. One of kTextCount or more does not compile, because the table is built
// in a constant expression.
#define QYX_TEXT(id, name, english) table[id][kLanguageEnglish] = english;
#include "Common/Texts.def"
#undef QYX_TEXT
// Cells that no translation sets stay null, which is what the English fallback in
// getTextForLanguage tests for.
#define QYX_TRANSLATION(name, language, text) table[static_cast<unsigned>(eText::name)][language] = text;
#include "Translations.inc"
#undef QYX_TRANSLATION
    return table;
}();

// Indexed by language, so the order must match the columns of kTexts and the codes in
// systemUiLanguage.
constexpr eTextRow kLanguageNames = {"English", "Polski", "Español", "Français", "Deutsch", "Italiano", "日本語"};

int g_uiLanguage = kLanguageEnglish;

eText textOf(ePlatformText text)
{
    switch (text) {
    case ePlatformText::FileNotSaved:
        return eText::PlatformFileNotSaved;
    case ePlatformText::FileNotCreated:
        return eText::PlatformFileNotCreated;
    case ePlatformText::FileNotOpened:
        return eText::PlatformFileNotOpened;
    case ePlatformText::FileNotRead:
        return eText::FileNotReadBecause;
    case ePlatformText::FileNotKeptAside:
        return eText::PlatformFileNotKeptAside;
    case ePlatformText::NotARegularFile:
        return eText::PlatformNotARegularFile;
    case ePlatformText::FileEndedEarly:
        return eText::PlatformFileEndedEarly;
    case ePlatformText::FileTooBig:
        return eText::PlatformFileTooBig;
    case ePlatformText::FolderNotCreated:
        return eText::PlatformFolderNotCreated;
    case ePlatformText::ProgramNotStarted:
        return eText::PlatformProgramNotStarted;
    case ePlatformText::PreferencesNotSaved:
        return eText::PlatformPreferencesNotSaved;
    case ePlatformText::PortMissing:
        return eText::PortMissing;
    case ePlatformText::PortForbidden:
        return eText::PortForbidden;
    case ePlatformText::PortBusy:
        return eText::PortBusy;
    case ePlatformText::PortUnusable:
        return eText::PortUnusable;
    }
    // Reached only by a value that is none of the cases above.
    return eText::PlatformPreferencesNotSaved;
}

wxString platformText(ePlatformText text)
{
    return getText(textOf(text));
}

// Keeps an index usable for the language arrays: 6 stays 6, while 7 and -1 become 0, English.
int knownLanguage(int language)
{
    return language >= 0 && language < kLanguageCount ? language : kLanguageEnglish;
}

} // namespace

wxString getText(eText id)
{
    return getTextForLanguage(id, g_uiLanguage);
}

wxString getTextForLanguage(eText id, int language)
{
    const auto index = static_cast<unsigned>(id);
    if (index >= kTextCount)
        return "[Unknown localization ID]";
    const char* text = kTexts[index][knownLanguage(language)];
    if (!text)
        text = kTexts[index][kLanguageEnglish];
    // Empty when the English cell is null too.
    return text ? wxString::FromUTF8(text) : wxString();
}

wxString getLanguageName(int language)
{
    return wxString::FromUTF8(kLanguageNames[knownLanguage(language)]);
}

int getUiLanguage()
{
    return g_uiLanguage;
}

void setUiLanguage(int language)
{
    g_uiLanguage = knownLanguage(language);
    installMenuCatalog(g_uiLanguage);
    // The callback reads the language at each call, so platform messages follow later changes as
    // well.
    setPlatformWording(&platformText);
}

int systemUiLanguage()
{
    static constexpr std::array<const char*, kLanguageCount> kCodes = {"en", "pl", "es", "fr", "de", "it", "ja"};
    // "pl_PL" becomes "pl". The code stays empty for an unknown system language, and only then do
    // the variables below count.
    wxString code = wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage()).BeforeFirst('_');
    // A locale that is named but not installed is unknown to the toolkit; its name still tells the language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that gives a code wins: "de_DE.UTF-8" becomes "de", and the second
        // cut turns "ja.UTF-8" into "ja". A value such as "C" also ends the search, matches no
        // code and leads to English.
        if (const char* value = std::getenv(variable); code.empty() && value && *value)
            code = wxString(value).BeforeFirst('_').BeforeFirst('.');
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        if (code == kCodes[language])
            return language;
    }
    return kLanguageEnglish;
}

eLanguageGroup detectDefaultLanguage()
{
    const wxString name = wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage());
    const wxString language = name.BeforeFirst('_');
    if (language == "pl")
        return eLanguageGroup::Polish;
    // English is split by country, so the whole name is compared: "en_US" is American, "en_GB"
    // falls through to OtherEnglish.
    if (name == "en_US" || name == "en_CA")
        return eLanguageGroup::AmericanEnglish;
    return language == "en" ? eLanguageGroup::OtherEnglish : eLanguageGroup::Other;
}
