// Label: foundation
#include "Common/Texts.h"
#include "support/RecordingPrompts.h"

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
    EXPECT_NE(getText(eText{578}), "");
    EXPECT_EQ(getText(eText{579}), "[Unknown localization ID]");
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

TEST_F(Texts, MessageBoxTakesAndAnswersTheToolkitsBits)
{
    const struct {
        long style;
        eAnswer answer;
        eButtons buttons;
        eMessageIcon icon;
        bool defaultsToNo;
        int result;
    } cases[] = {
        {wxOK | wxCENTRE, eAnswer::Ok, eButtons::Ok, eMessageIcon::Information, false, wxOK},
        {wxICON_EXCLAMATION, eAnswer::Ok, eButtons::Ok, eMessageIcon::Warning, false, wxOK},
        {wxOK | wxCANCEL | wxICON_ERROR, eAnswer::Cancel, eButtons::OkCancel, eMessageIcon::Error, false, wxCANCEL},
        {wxYES_NO | wxNO_DEFAULT, eAnswer::No, eButtons::YesNo, eMessageIcon::Question, true, wxNO},
        {wxYES_NO | wxCANCEL, eAnswer::Yes, eButtons::YesNoCancel, eMessageIcon::Question, false, wxYES},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.style);
        eRecordingPrompts prompts;
        prompts.answers = {test.answer};
        EXPECT_EQ(localizedMessageBox(eText::AskExit, eText::PleaseConfirm, test.style), test.result);
        const eMessage& shown = prompts.messages.at(0);
        EXPECT_EQ(shown.caption, "Please confirm");
        EXPECT_EQ(shown.buttons, test.buttons);
        EXPECT_EQ(shown.icon, test.icon);
        EXPECT_EQ(shown.defaultsToNo, test.defaultsToNo);
    }
}

} // namespace
