// Label: settings
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "Platform/Wording.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kGerman = 4;
constexpr int kJapanese = 6;

class PlatformWording : public testing::Test {
protected:
    ~PlatformWording() override { setUiLanguage(kLanguageEnglish); }
    eTempHome home;
};

// Platform cannot reach the text table; what it says must still come out in the user's language.
TEST_F(PlatformWording, FileFailuresSpeakTheUsersLanguage)
{
    const wxString missing = home.path("missing.qyx3");
    const wxString folder = home.path();
    for (const int language : {kGerman, kJapanese}) {
        setUiLanguage(language);
        std::vector<std::uint8_t> bytes;
        const eStatus status = readFile(missing, bytes);
        ASSERT_FALSE(status);
        const wxString expected = getTextForLanguage(eText::PlatformFileNotOpened, language).BeforeFirst('%');
        EXPECT_TRUE(status.reason().StartsWith(expected)) << status.reason();
        EXPECT_NE(status.reason().Find(missing), wxNOT_FOUND);

        const eStatus notRegular = readFile(folder, bytes);
        ASSERT_FALSE(notRegular);
        EXPECT_NE(notRegular.reason().Find(getTextForLanguage(eText::PlatformNotARegularFile, language)), wxNOT_FOUND)
            << notRegular.reason();
    }
    setUiLanguage(kLanguageEnglish);
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(readFile(missing, bytes).reason().StartsWith("File '")) << readFile(missing, bytes).reason();
}

// The texts that Platform keeps for itself and those of the table are the same in English.
TEST_F(PlatformWording, EnglishMatchesTheTable)
{
    setUiLanguage(kLanguageEnglish);
    EXPECT_EQ(platformFormat(ePlatformText::PreferencesNotSaved), "The preferences could not be saved.");
    setPlatformWording(nullptr);
    for (const auto& [text, id] : {std::pair{ePlatformText::FileNotRead, eText::FileNotReadBecause},
                                   std::pair{ePlatformText::FileTooBig, eText::PlatformFileTooBig},
                                   std::pair{ePlatformText::FolderNotCreated, eText::PlatformFolderNotCreated},
                                   std::pair{ePlatformText::ProgramNotStarted, eText::PlatformProgramNotStarted}})
        EXPECT_EQ(platformFormat(text), getTextForLanguage(id, kLanguageEnglish));
}

TEST_F(PlatformWording, XmlErrorsSpeakTheUsersLanguage)
{
    const std::string broken = "<a>\n<b></a>";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size());
    wxXmlDocument document;
    setUiLanguage(kGerman);
    const eStatus german = loadXml(document, bytes);
    ASSERT_FALSE(german);
    EXPECT_TRUE(german.reason().StartsWith("XML-Lesefehler: '")) << german.reason();
    EXPECT_TRUE(german.reason().EndsWith(" in Zeile 2")) << german.reason();
    setUiLanguage(kJapanese);
    const eStatus japanese = loadXml(document, bytes);
    ASSERT_FALSE(japanese);
    EXPECT_TRUE(japanese.reason().StartsWith(wxString::FromUTF8("XML解析エラー: '"))) << japanese.reason();
}

} // namespace
