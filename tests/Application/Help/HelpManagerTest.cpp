// Label: help
#include "Application/Help/HelpContents.h"
#include "Application/Help/HelpHistory.h"
#include "Application/Help/HelpManager.h"
#include "Application/Settings/AppConfig.h"
#include "Common/AppIdentity.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Writes small help folders into a temporary home and reads them back through the global
// `g_helpManager`, mostly as pages found by link. Files under `ROOT` hold the English text and
// those under `PL` a translation laid over it. Files are written after authoring has begun and are
// still found, so pages must be read on demand. The fixture resets the help manager and the
// settings after a test, while the model flag is put back by the test that changes it. The page
// history is tested by itself, without files.
constexpr int kPolish = 1;

class HelpManager : public testing::Test {
protected:
    // `m_home` is a member and so already exists when this body runs.
    HelpManager() { g_helpManager.beginAuthoring(m_home.path("help")); }
    ~HelpManager() override
    {
        g_helpManager = {};
        g_appConfig = {};
    }

    void writeScope(const wxString& file, const std::vector<std::pair<std::string, std::string>>& bodies) const
    {
        // Bodies go into the XML as they are, so callers must escape them, which is why includes
        // are written with `&amp;&amp;`. The id doubles as the header, so a page shows which item
        // it came from.
        std::string xml = "<content><items>";
        for (const auto& [id, body] : bodies) {
            xml += "<item id='" + id + "' name='Name' edited='1'><headerTD>" + id + "</headerTD><bodyTD>" + body +
                   "</bodyTD></item>";
        }
        writeTestFile(m_home.path("help/" + file), xml + "</items></content>");
    }

    // A link that does not parse makes `value()` throw, which fails the test.
    static wxString page(const wxString& link) { return g_helpManager.getItemMarkup(parseHelpLink(link).value()); }

    eTempHome m_home;
    eRecordingPrompts m_prompts;
};

TEST_F(HelpManager, MakesAPageAndFollowsOneInclude)
{
    writeScope("ROOT/Inputs.xml", {{"g/tps", "text"},
                                   {"bare", ""},
                                   {"one", "x&amp;&amp;include(help://Inputs/g/tps)"},
                                   {"two", "&amp;&amp;include(help://Inputs/one)"},
                                   {"lost", "&amp;&amp;include(help://Inputs/nothing)"}});
    writeTestFile(m_home.path("help/ROOT/Damaged.xml"), "<content><items>");

    // The scope is found whatever its case: `inputs` leads to `Inputs.xml`.
    EXPECT_EQ(page("help://inputs/g/tps"), "g/tps--\ntext");
    EXPECT_EQ(page("help://Inputs/bare"), "bare--\n");
    // The included page replaces the whole including one, header and leading `x` too.
    EXPECT_EQ(page("help://Inputs/one"), "g/tps--\ntext");
    // Only one include is followed, so the one inside the included page remains as text. This also
    // keeps items that include each other from looping.
    EXPECT_EQ(page("help://Inputs/two"), "one--\nx&&include(help://Inputs/g/tps)");
    // A missing include target, a missing item and a missing file look alike to a reader.
    // Developer mode below tells them apart.
    for (const char* link : {"help://Inputs/lost", "help://Inputs/nothing", "help://None/a"})
        EXPECT_EQ(page(link), "Work in progress...");
    // The author hears why a page is empty whose file cannot be read.
    EXPECT_THAT(page("help://Damaged/a").utf8_string(), HasSubstr("/Damaged.xml' could not be read: "));
    g_helpManager.developerMode = true;
    EXPECT_TRUE(page("help://None/a").StartsWith("No help node found"));
    EXPECT_EQ(m_prompts.shown(), "");
    EXPECT_FALSE(parseHelpLink("help://nothing") || parseHelpLink("ftp://x/y"));
}

TEST_F(HelpManager, OnTheOlderModelALinkLeadsToItsOwnPage)
{
    writeScope("ROOT/DBW.xml", {{"PID", "newer"}});
    writeScope("ROOT/fernlow_DBW.xml", {{"PID", "older"}});
    // `Idle` has no `fernlow_` file, so both models must fall back to the common one.
    writeScope("ROOT/Idle.xml", {{"PID", "idle"}});
    for (const bool fernlow : {false, true}) {
        g_fernlowModel = fernlow;
        EXPECT_EQ(page("help://DBW/PID"), fernlow ? "PID--\nolder" : "PID--\nnewer");
        // A link that names the older model's file leads there on either model.
        EXPECT_EQ(page("help://fernlow_DBW/PID"), "PID--\nolder");
        EXPECT_EQ(page("help://Idle/PID"), "PID--\nidle");
        // The links that authoring writes name the scope as the tree does, for either model.
        for (const char* link : {"help://DBW/PID", "help://fernlow_DBW/PID"})
            EXPECT_EQ(parseHelpLink(link).value().link(), "help://DBW/PID") << fernlow;
        EXPECT_EQ(eHelpTopic::inScope("Idle", "PID").link(), "help://Idle/PID");
    }
    // The fixture does not reset this flag, and later tests in the process expect it to be off.
    g_fernlowModel = false;
}

TEST_F(HelpManager, AScopeCannotLeaveTheFolder)
{
    // This file lies one level above `ROOT`, exactly where `..\Secret` would lead from there.
    writeScope("Secret.xml", {{"a", "secret"}});
    writeScope("ROOT/Inputs.xml", {{"a", "&amp;&amp;include(help://..\\Secret/a)"}});
    EXPECT_EQ(page("help://Inputs/a"), "Work in progress...");
    // Both kinds of slash count as separators, and a refused key gives an empty path.
    for (const char* key : {"\\../Secret.xml", "\\..\\Secret.xml", "/../Secret.xml", "\\..", ""})
        EXPECT_EQ(g_helpManager.scopePath(key), "") << key;
}

TEST_F(HelpManager, ATranslationHasItsFooterAndFallsBackToEnglish)
{
    writeScope("ROOT/Inputs.xml", {{"a", "English"}, {"b", "English"}});
    writeScope("PL/Inputs.xml", {{"a", "Polish"}});
    writeScope("PL/MiscElements.xml", {{"footer_for_internal_use", "Footer"}});

    g_appConfig.setOption(eOption::HelpLanguage, kPolish);
    // The footer is itself an item, taken from the translation's `MiscElements`, and is added to
    // translated pages.
    EXPECT_EQ(page("help://Inputs/a"), "a--\nPolish\n<br> <br>--__Footer__");
    // `b` has no Polish text, so the English page appears, without the footer.
    EXPECT_EQ(page("help://Inputs/b"), "b--\nEnglish");
    EXPECT_EQ(g_helpManager.imagesFolder(), m_home.path("help/ROOT/Images"));
    // A language number without a folder counts as English.
    g_appConfig.setOption(eOption::HelpLanguage, 7);
    EXPECT_EQ(page("help://Inputs/a"), "a--\nEnglish");
}

TEST_F(HelpManager, ChecksTheMetaFileOnlyForAuthors)
{
    const wxString path = m_home.path("help/ROOT/meta.xml");
    // Each case holds the file, the message expected (empty for success) and a text the file must
    // contain afterwards. The quotes tell whether it was written: 3000 is raised to 3073 and saved
    // with double quotes, while an equal 3073 keeps its single ones. Without the attribute the
    // demand is 65535, which no case here can meet.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"<m minimumProjectVersion='3000'/>", "", "\"3073\""},
        {"<m minimumProjectVersion='3073'/>", "", "'3073'"},
        {"<m minimumProjectVersion='3074'/>", "= 3074, your version = 3073", "'3074'"},
        {"<m/>", "= 65535", "<m/>"},
        {"<m", "meta.xml file missing", "<m"},
    };
    for (const auto& [meta, message, afterwards] : cases) {
        SCOPED_TRACE(meta);
        writeTestFile(path, meta);
        m_prompts.messages.clear();
        // A failed check switches authoring off, so it is begun anew for each case.
        g_helpManager.beginAuthoring(m_home.path("help"));
        EXPECT_EQ(g_helpManager.checkMetaVersion(), *message == 0);
        EXPECT_EQ(m_prompts.messages.empty(), g_helpManager.helpAuthoringMode());
        EXPECT_THAT(m_prompts.shown(), HasSubstr(message));
        EXPECT_THAT(readTestFile(path), HasSubstr(afterwards));
    }

    // The last case above failed and left authoring off. The check now returns false, shows
    // nothing and does not raise the version in the file.
    m_prompts.messages.clear();
    writeTestFile(path, "<m minimumProjectVersion='3000'/>");
    EXPECT_FALSE(g_helpManager.checkMetaVersion());
    EXPECT_EQ(m_prompts.shown() + readTestFile(path), "<m minimumProjectVersion='3000'/>");
}

TEST_F(HelpManager, ReadsTheTableOfContents)
{
    eHelpContents contents;
    EXPECT_THAT(readGeneralHelpContents(contents).reason().utf8_string(), HasSubstr("/TOC.xml' could not be opened: "));
    writeTestFile(m_home.path("help/ROOT/TOC.xml"), "<t><entry id='a'><entry id='lost'/></entry><other/></t>");
    // The table of contents alone is not enough, since the labels come from the items of
    // `GeneralHelp.xml`.
    EXPECT_FALSE(readGeneralHelpContents(contents));
    writeScope("ROOT/GeneralHelp.xml", {{"a", ""}});

    g_appConfig.setOption(eOption::HelpLanguage, kPolish);
    // There are no Polish files here, so this also shows the fallback to `ROOT`.
    ASSERT_TRUE(readGeneralHelpContents(contents));
    // The `other` element is not an entry and is passed over.
    ASSERT_EQ(contents.size(), 1U);
    EXPECT_EQ(contents[0].topic.link() + ' ' + contents[0].label, "help://GeneralHelp/a Name");
    EXPECT_EQ(contents[0].edited, 1);
    // An entry without an item keeps its id as label instead of being dropped.
    EXPECT_EQ(contents[0].children.at(0).label, "lost");
}

TEST(HelpHistory, KeepsNineteenPagesAndDropsAnAbandonedBranch)
{
    eHelpHistory history;
    EXPECT_FALSE(history.canGoBack() || history.canGoForward());
    for (int page = 1; page <= 20; ++page)
        history.add(std::to_string(page));
    wxString oldest;
    while (history.canGoBack())
        oldest = history.goBack();
    // The twentieth page pushed out the first, so going back ends at 2.
    EXPECT_EQ(oldest, "2");
    EXPECT_EQ(history.goForward(), "3");

    // Added while page 3 is shown, this replaces everything ahead of it, pages 4 to 20.
    history.add("new");
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.goBack(), "3");
    EXPECT_EQ(history.goForward(), "new");
}

} // namespace
