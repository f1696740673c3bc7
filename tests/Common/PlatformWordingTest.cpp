// Label: settings
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "Platform/SerialPort.h"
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

// The reasons a port cannot be opened are told in a message box as they are.
TEST_F(PlatformWording, PortFailuresSpeakTheUsersLanguage)
{
    const struct {
        ePortError error;
        const char* german;
        const char* japanese;
    } cases[] = {
        {ePortError::Missing, "Die Schnittstelle /dev/ttyQ9 gibt es nicht.", "ポート/dev/ttyQ9がありません。"},
        {ePortError::Busy, "Die Schnittstelle /dev/ttyQ9 des Steuergeräts wird von einem anderen Programm verwendet.",
         "ECUのポート/dev/ttyQ9は別のプログラムが使用中です。"},
        {ePortError::Unusable, "/dev/ttyQ9 kann nicht als serielle Schnittstelle verwendet werden.",
         "/dev/ttyQ9はシリアルポートとして使用できません。"},
    };
    for (const auto& [error, german, japanese] : cases) {
        setUiLanguage(kGerman);
        EXPECT_EQ(describePortError("/dev/ttyQ9", error), wxString::FromUTF8(german));
        setUiLanguage(kJapanese);
        EXPECT_EQ(describePortError("/dev/ttyQ9", error), wxString::FromUTF8(japanese));
    }
    // The command to run stays as it is in every language.
    setUiLanguage(kGerman);
    const wxString forbidden = describePortError("/dev/ttyQ9", ePortError::Forbidden);
    EXPECT_TRUE(forbidden.StartsWith(wxString::FromUTF8("Sie dürfen die Schnittstelle /dev/ttyQ9"))) << forbidden;
    EXPECT_NE(forbidden.Find("\nsudo usermod -aG "), wxNOT_FOUND) << forbidden;
    EXPECT_TRUE(forbidden.EndsWith(" $USER")) << forbidden;
    setUiLanguage(kLanguageEnglish);
    EXPECT_EQ(describePortError("/dev/ttyQ9", ePortError::Busy),
              "The ECU's port /dev/ttyQ9 is in use by another program.");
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

    // The checks made before the parser runs are worded too.
    std::string deep;
    for (int depth = 0; depth <= kMaxXmlDepth; ++depth)
        deep += "<a>";
    const std::string ownTypes = "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>";
    const auto reasonFor = [&](const std::string& text) {
        return loadXml(document, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}).reason();
    };
    setUiLanguage(kGerman);
    EXPECT_EQ(reasonFor(deep), "XML-Elemente sind zu tief verschachtelt");
    EXPECT_EQ(reasonFor(ownTypes), wxString::FromUTF8("XML mit eigener Dokumenttypdefinition wird nicht unterstützt"));
    setUiLanguage(kJapanese);
    EXPECT_EQ(reasonFor(deep), wxString::FromUTF8("XML要素の入れ子が深すぎます"));
}

} // namespace
