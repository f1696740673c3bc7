// Label: foundation
#include "Common/Texts.h"

#include <wx/translation.h>

#include <gtest/gtest.h>

namespace {

class Texts : public testing::Test {
protected:
    ~Texts() override { setUiLanguage(kLanguageEnglish); }
};

TEST_F(Texts, AreFoundByIdWithTheirBlanksAndEscapes)
{
    EXPECT_EQ(getText(eText{31}), " failed to load");
    EXPECT_TRUE(getText(eText{142}).EndsWith("\tCtrl+\\"));
    EXPECT_TRUE(getText(eText::AskUpgradeFromV1).Contains(L"\u2014"));
    EXPECT_EQ(formatText(eText::ChannelNotFound, wxString("50%d")), "Channel '50%d' not found");
    EXPECT_EQ(getText(eText{46}), "");
    EXPECT_NE(getText(eText{kTextCount - 1}), "");
    EXPECT_EQ(getText(eText{kTextCount}), "[Unknown localization ID]");
    EXPECT_EQ(getText(eText{~0U}), "[Unknown localization ID]");
}

TEST_F(Texts, EveryLanguageHasATextWhereEnglishHasOne)
{
    for (unsigned id = 0; id < kTextCount; ++id)
        for (int language = 1; language < kLanguageCount; ++language)
            EXPECT_EQ(getTextForLanguage(eText{id}, language).empty(), getText(eText{id}).empty()) << id;
}

TEST_F(Texts, FollowTheUiLanguageAndAnUnknownOneIsEnglish)
{
    setUiLanguage(4);
    EXPECT_EQ(getLanguageName(getUiLanguage()), "Deutsch");
    EXPECT_EQ(getText(eText::Yes), "Ja");

    for (const int unknown : {-1, 7}) {
        setUiLanguage(unknown);
        EXPECT_EQ(getUiLanguage(), kLanguageEnglish);
        EXPECT_EQ(getLanguageName(unknown), "English");
        EXPECT_EQ(getTextForLanguage(eText::Yes, unknown), "Yes");
    }
}

TEST_F(Texts, TheToolkitsOwnMenuTextsFollowTheLanguage)
{
    setUiLanguage(6);
    EXPECT_EQ(wxGetTranslation("&Window"), wxString::FromUTF8("ウィンドウ"));

    setUiLanguage(kLanguagePolish);
    const wxTranslations* installed = wxTranslations::Get();
    EXPECT_EQ(wxGetTranslation("Done."), "Gotowe.");
    setUiLanguage(kLanguagePolish);
    EXPECT_EQ(wxTranslations::Get(), installed);

    setUiLanguage(kLanguageEnglish);
    EXPECT_EQ(wxGetTranslation("Done."), "Done.");
}

} // namespace

TEST_F(Texts, TheStatusBarAndWindowMarksWithoutAnIdSpeakTheUsersLanguage)
{
    constexpr int kGerman = 4;
    const struct {
        const char* english;
        const char* german;
    } marks[] = {
        {"No new live data", "Keine neuen Live-Daten"},
        {"old values", "alte Werte"},
        {"Saving the log %d %%", "Log wird gespeichert %d %%"},
    };
    setUiLanguage(kGerman);
    for (const auto& [english, german] : marks)
        EXPECT_EQ(wxGetTranslation(english), wxString::FromUTF8(german)) << english;
    setUiLanguage(kLanguageEnglish);
    for (const auto& [english, german] : marks)
        EXPECT_EQ(wxGetTranslation(english), english);
}
