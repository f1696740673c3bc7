#pragma once

#include <wx/defs.h>
#include <wx/string.h>

/// The message id of a UI text. To find one, search Texts.def for the English text.
enum class eText : unsigned {
#define QYX_TEXT(id, name, english) name = id,
#include "Common/Texts.def"
#undef QYX_TEXT
};

inline constexpr unsigned kTextCount = 971;

/// Language indexes are stored in "config.xml": English, Polish, Spanish, French, German, Italian, Japanese.
inline constexpr int kLanguageCount = 7;
inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguagePolish = 1;

/// The text in the UI language, or in English where there is no translation.
wxString getText(eText id);
wxString getTextForLanguage(eText id, int language);

/// The text with its printf placeholders filled; the build checks that translations keep them.
template <class... Args>
wxString formatText(eText id, const Args&... args)
{
    return wxString::Format(getText(id), args...);
}

/// The language's name in that language.
wxString getLanguageName(int language);
int getUiLanguage();
/// Also translates the toolkit's own menu texts. An unknown index selects English.
void setUiLanguage(int language);

enum class eLanguageGroup { Polish, AmericanEnglish, OtherEnglish, Other };

/// The group of the system's language, which is independent of the UI language.
eLanguageGroup detectDefaultLanguage();
/// The system's language where it is one of the UI languages, else English.
int systemUiLanguage();
