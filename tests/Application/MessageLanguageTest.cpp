// Label: settings
#include "Application/Calibration/SteinhartHart.h"
#include "Application/Checks/ConfigChecks.h"
#include "Application/Definitions/DefinitionFixture.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Help/HelpContents.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Texts.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

#include <functional>

using testing::HasSubstr;
using testing::Not;

namespace {

// Provokes refusals, set-up warnings and a fatal error and compares their wording with the text
// expected in the UI language in force. Small XML fragments are fed to the global memory map and
// log map, or to objects local to one case, and the reason comes back as an eStatus. The language
// is process-wide state that has to be set before the call that words a message. The fixture puts
// English back after a test, so the order in which tests run does not matter.
constexpr int kGerman = 4;
constexpr int kJapanese = 6;

class MessageLanguage : public eDefinitionFixture {
protected:
    // The chosen language outlives the test object, so without this reset a later test that
    // expects English text would read German or Japanese.
    ~MessageLanguage() override { setUiLanguage(kLanguageEnglish); }

    // Wraps the section in its root element and parses it straight into the global map as firmware
    // version 3073, without going through a file.
    eStatus readMemoryMap(const std::string& section)
    {
        return g_memoryMap.parseMemoryMapNode(parse("<memorymap>" + section + "</memorymap>"), 3073);
    }

    eStatus readLogMap(const std::vector<std::string>& symbols) { return g_logMap.read(parse(frameData(symbols))); }
};

// What refuses a damaged definition or file reaches the user as it is, so it is worded in the UI language.
TEST_F(MessageLanguage, RefusalsOfDamagedFilesSpeakTheUsersLanguage)
{
    // Holds functions rather than finished results, because the text is worded while the refusal
    // happens: the same damaged input has to be read again after a language change.
    const struct {
        const char* what;
        std::function<eStatus()> refuse;
        const char* english;
        const char* german;
        const char* japanese;
    } cases[] = {
        {"unknown storage",
         [this] { return readMemoryMap("<variables><symbol name='v' storage='ubyte:9'/></variables>"); },
         "\"v\" has an unknown storage \"ubyte:9\".", "\"v\" hat eine unbekannte Speicherart \"ubyte:9\".",
         "\"v\"の格納形式\"ubyte:9\"が不明です。"},
        {"divider",
         [this] { return readMemoryMap("<variables><symbol name='v' storage='word' divider='0'/></variables>"); },
         "\"v\" has a divider of 0.", "\"v\" hat den Teiler 0.", "\"v\"の除数が0です。"},
        {"odd 12-bit width",
         [this] { return readMemoryMap("<tables><symbol name='t' storage='u12' width='3'/></tables>"); },
         "width must be even", "Breite gerade sein", "幅は偶数"},
        {"size", [this] { return readMemoryMap("<tablesSize value='-1'/>"); },
         "\"tablesSize\" is -1, but must lie between 0 and", "\"tablesSize\" ist -1, muss aber zwischen 0 und",
         "\"tablesSize\"は-1ですが、0から"},
        {"log channel divider",
         [this] {
             // The empty first entry is a plain channel that brings the count to two. With one
             // channel the map would already be refused as having fewer than two, as the "log map"
             // case shows, and the divider would go unreported.
             return readLogMap({"", "name='rpm' divider='0'"});
         },
         "Log channel rpm has a divider of 0.", "Der Logkanal rpm hat den Teiler 0.",
         "ログチャンネルrpmの除数が0です。"},
        {"log channel samples",
         [this] {
             return readLogMap({"", "name='rpm' logFreqMult='0'"});
         },
         "Log channel rpm has an invalid number of samples.", "Abtastwerten", "サンプル数が無効"},
        {"log frame",
         [this] {
             // The plain channel takes 1 byte and 258 samples of a word take 2 * 258 = 516, so the
             // sum of 517 is one byte more than a frame holds.
             return readLogMap({"", "storage='word' logFreqMult='258'"});
         },
         "The log channels take 517 bytes, but a frame holds 516.",
         "Die Logkanäle belegen 517 Bytes, ein Frame fasst aber nur 516.", "517バイト"},
        {"log map", [this] { return readLogMap({""}); }, "fewer than two channels", "weniger als zwei Kanäle",
         "2つ未満"},
        {"user functions",
         [] {
             // Uses a map of its own, so the global one keeps its content. Function id 2 is
             // reported as number 3, since ids count from 0 and the user's numbers from 1. It
             // starts at operator 31 and claims two, 31 and 32, and id 32 is itself rejected as
             // belonging to no operator.
             eMemoryMap map;
             defineModel(map, "", "<symbol name='userFunctions' storage='ubyte' width='380'/>");
             eUserFunctions functions{map};
             const wxXmlDocument document =
                 parseTestXml("<p><userFunctions><function id='2' name='Fan' opStartIdx='31' numOps='2'/>"
                              "<operator id='32'/></userFunctions></p>");
             // Loading user functions yields a warning instead of a status; wrapping it as a
             // failure lets the loop below treat this case like the others.
             return eStatus::failure(functions.loadXML(document.GetRoot()).warning);
         },
         "left empty:\nThe operator element with the id 32 belongs to no operator\nUser function 3 (\"Fan\") claims",
         "bleiben leer:\nDas Element operator mit der ID 32 gehört zu keinem Operator\nDie Benutzerfunktion 3 "
         "(\"Fan\") "
         "beansprucht Operatoren hinter dem Ende des Vorrats",
         "ID 32 の operator 要素"},
        {"help contents",
         [] {
             // The table of contents has no root at all and the scope has one of an unexpected
             // name. The scope document takes ownership of the node given to SetRoot.
             wxXmlDocument toc;
             wxXmlDocument scope;
             scope.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "nothing"));
             eHelpContents contents;
             return readGeneralHelpContents(contents, toc, scope);
         },
         "Invalid XML structure in TOC or Help file.", "Ungültige XML-Struktur im Inhaltsverzeichnis",
         "目次またはヘルプファイル"},
    };
    for (const auto& [what, refuse, english, german, japanese] : cases) {
        for (const auto& [language, expected] :
             {std::pair{kLanguageEnglish, english}, std::pair{kGerman, german}, std::pair{kJapanese, japanese}}) {
            // Has to come before the refusal, which picks the wording at the moment it fails.
            setUiLanguage(language);
            const eStatus status = refuse();
            // Stops here on a success, since a status that did not fail has no reason worth
            // comparing.
            ASSERT_FALSE(status) << what;
            EXPECT_THAT(status.reason().utf8_string(), HasSubstr(expected)) << what << " in " << language;
            // Looking for the translation alone would miss a reason that carries the English
            // sentence beside it.
            if (language != kLanguageEnglish) {
                EXPECT_THAT(status.reason().utf8_string(), Not(HasSubstr(english))) << what << " in " << language;
            }
        }
    }
}

// The warnings about a set-up that cannot run come while the user types the value that makes it so.
TEST_F(MessageLanguage, SetUpWarningsSpeakTheUsersLanguage)
{
    const eTempHome home;
    ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
    g_memoryMap.setDefaults(true);
    ASSERT_TRUE(g_memoryMap.setVariableValue("numCylinders", 4));
    // Far above the 180 degrees that the warning names as the limit for 4 cylinders, so the check
    // has something to report.
    ASSERT_TRUE(g_memoryMap.setVariableValue("triggerAngle", 700));
    const eMemoryMapEntry& angle = *g_memoryMap.findVariable("triggerAngle");
    setUiLanguage(kGerman);
    // A missing warning becomes an empty text, so the comparison fails with a readable message
    // instead of the optional being accessed while empty.
    EXPECT_EQ(checkVariable(g_memoryMap, angle).value_or("").utf8_string(),
              "Der Triggerwinkel ist zu groß. Bei 4 Zylindern beträgt der größte gültige Wert 180 Grad!\n\n");
    setUiLanguage(kJapanese);
    EXPECT_EQ(checkVariable(g_memoryMap, angle).value_or("").utf8_string(),
              "トリガー角が大きすぎます。4気筒での有効な最大値は180度です。\n\n");

    // The curve that a refused NTC calculation reports is worded too; its numbers stay as they are.
    const eSteinhartHart curve{.a = 1e-3, .b = 2e-4, .c = 3e-7};
    setUiLanguage(kGerman);
    EXPECT_EQ(curve.toString().utf8_string(),
              "Berechnete Steinhart-Hart-Koeffizienten:\n\ta=1.00e-03,\n\tb=2.00e-04,\n\tc=3.00e-07");
}

// An unknown type ends the program, which says why first.
TEST_F(MessageLanguage, AnUnknownTypeIsNamedInTheUsersLanguageBeforeTheProgramEnds)
{
    setUiLanguage(kGerman);
    // The end of the program arrives here as an exception, so the test goes on and can read what
    // was shown before it.
    EXPECT_THROW(readMemoryMap("<variables><symbol name='v' type='odd'/></variables>"), eProgramExit);
    EXPECT_EQ(m_prompts.shown(), "Unbekannter Eintragstyp in der Speicherbelegung: odd für den Eintrag v\n");
}

} // namespace
