#include "Common/Texts.h"

#include "Common/MenuCatalog.h"

#include <wx/intl.h>

#include <array>

namespace {

using eTextRow = std::array<const char*, kLanguageCount>;

/// UTF-8; a null cell has no text in that language.
constexpr std::array<eTextRow, kTextCount> kTexts = [] {
    std::array<eTextRow, kTextCount> table{};
#define QYX_TEXT(id, name, english) table[id][kLanguageEnglish] = english;
#include "Common/Texts.def"
#undef QYX_TEXT
#define QYX_TRANSLATION(name, language, text) table[static_cast<unsigned>(eText::name)][language] = text;
#include "Translations.inc"
#undef QYX_TRANSLATION
    return table;
}();

constexpr eTextRow kLanguageNames = {"English", "Polski", "Español", "Français", "Deutsch", "Italiano", "日本語"};

int g_uiLanguage = kLanguageEnglish;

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
}

eLanguageGroup detectDefaultLanguage()
{
    const wxString name = wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage());
    const wxString language = name.BeforeFirst('_');
    if (language == "pl")
        return eLanguageGroup::Polish;
    if (name == "en_US" || name == "en_CA")
        return eLanguageGroup::AmericanEnglish;
    return language == "en" ? eLanguageGroup::OtherEnglish : eLanguageGroup::Other;
}
