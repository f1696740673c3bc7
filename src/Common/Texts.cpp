#include "Common/Texts.h"

#include "Common/MenuCatalog.h"
#include "Common/UserPrompts.h"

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

eButtons buttonsOf(long style)
{
    if (style & wxYES_NO)
        return style & wxCANCEL ? eButtons::YesNoCancel : eButtons::YesNo;
    return style & wxCANCEL ? eButtons::OkCancel : eButtons::Ok;
}

eMessageIcon iconOf(long style)
{
    if (style & wxICON_ERROR)
        return eMessageIcon::Error;
    if (style & wxICON_WARNING)
        return eMessageIcon::Warning;
    if (style & wxICON_INFORMATION)
        return eMessageIcon::Information;
    if (style & wxICON_NONE)
        return eMessageIcon::None;
    return style & (wxICON_QUESTION | wxYES_NO) ? eMessageIcon::Question : eMessageIcon::Information;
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

int localizedMessageBox(const wxString& message, const wxString& caption, long style)
{
    const bool defaultsToNo = (style & (wxNO_DEFAULT | wxCANCEL_DEFAULT)) != 0;
    switch (userPrompts().showMessage({message, caption, buttonsOf(style), iconOf(style), defaultsToNo})) {
    case eAnswer::Ok:
        return wxOK;
    case eAnswer::Yes:
        return wxYES;
    case eAnswer::No:
        return wxNO;
    case eAnswer::Cancel:
        break;
    }
    return wxCANCEL;
}

int localizedMessageBox(eText message, eText caption, long style)
{
    return localizedMessageBox(getText(message), getText(caption), style);
}
