// Label: shell
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Desktops/DesktopsFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Checks how desktop layouts are written to XML and read back, and what becomes of values that are
// damaged or out of range. Tests either send a layout through writeDesktopsFile and
// readDesktopsFile and compare the whole, or hand XML fragments to read(), which wraps them into a
// complete document. Both ways share one path in a temporary home, so a later write replaces the
// earlier one. The log map is loaded first because reading takes it as an argument. The structures
// between the tests serve to check, partly at compile time, that window state is tied to its
// layout number.
class DesktopsFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(readLogMap(newestShippedVersion(), logMap)); }

    // Puts the windows element in even when it is empty, since a document without one is refused.
    // The result is checked with EXPECT, because ASSERT cannot be used in a function that returns
    // a value.
    eDesktopsLayout read(const std::string& windows, const std::string& rest = {})
    {
        writeTestFile(path, "<desktops><windows>" + windows + "</windows>" + rest + "</desktops>");
        eDesktopsLayout layout;
        EXPECT_TRUE(readDesktopsFile(path, logMap, layout));
        return layout;
    }

    // Must stand before path, which is initialised from it; members are initialised in the order
    // of their declaration.
    eTempHome home;
    wxString path = home.path("desktops.xml");
    eLogMap logMap;
};

TEST_F(DesktopsFile, EverythingComesBack)
{
    eDesktopsLayout layout;
    layout.desktops = defaultDesktops();
    layout.desktops.resize(17);
    // Letters beyond ASCII, XML's special characters and a percent sign must all survive the
    // writing.
    layout.desktops[1] = {wxString::FromUTF8("Zapłon <&> 100%"), true};
    // An empty name must come back empty and not turn into the default one.
    layout.desktops[2].name.clear();
    eDesktopEntry entry{16, {-20, 30, 400, 300}, {}, {}};
    // The first and the last word of the state, with the lowest value that a word can hold.
    entry.state.words[0] = -1;
    entry.state.words[191] = INT32_MIN;
    layout.windows.push_back({"GAUGE", "RPM", {}});
    layout.windows[0].entries.add(entry);
    layout.windows[0].entries.add({0, {1, 2, 300, 200}, {}, {}});
    layout.logPages = eLogPages({"One", "Two"});
    // Zero is a real channel here and must not be taken for an empty slot.
    layout.logPages[1].channels[15] = 0;
    // Repeats, their order and an empty group must all be kept.
    layout.userLogGroups = {{{5, 5, 3}, {}, {0}}};

    // Maximised, the window covers the client; it comes back maximised, to go back to where it was.
    layout.windows.push_back({"LOGGRAPH", "1", {}});
    layout.windows[1].entries.add({3, {0, 0, 900, 700}, {}, eRect{40, 50, 300, 200}});

    ASSERT_TRUE(writeDesktopsFile(path, layout));
    eDesktopsLayout again;
    ASSERT_TRUE(readDesktopsFile(path, logMap, again));
    // The file holds one rectangle for each entry. For a maximised window that is the one to go
    // back to, so 0, 0, 900, 700 is not saved, and the expected layout is adjusted before the
    // comparison.
    layout.windows[1].entries.find(3)->rect = {40, 50, 300, 200};
    EXPECT_EQ(again, layout);

    const std::string text = readTestFile(path);
    EXPECT_THAT(text, HasSubstr(R"(<window name="GAUGE" pname="RPM" numDesktopEntries="2">)"));
    // Words that are zero are left out: ed191 directly follows ed0.
    EXPECT_THAT(text, HasSubstr(R"(id="16" posX="-20" posY="30" w="400" h="300" ed0="-1" ed191="-2147483648"/>)"));
    EXPECT_THAT(text, HasSubstr(R"(id="3" posX="40" posY="50" w="300" h="200" maximized="1"/>)"));
    // The layout has 17 desktops and two log pages, yet the file lists default names up to index
    // 18 and index 11. The comparison above shows that the extra ones do not come back as tabs.
    EXPECT_THAT(text, HasSubstr(R"(<tab index="18" name="Desktop 19" locked="0"/>)"));
    EXPECT_THAT(text, HasSubstr(R"(<tab index="11" name="Graph 12"/>)"));
    EXPECT_THAT(text, Not(HasSubstr("Graph 13")));
}

TEST_F(DesktopsFile, TabCountsStayInRange)
{
    // Without any tabs there are 19. A count is brought into 1 to 20. Where the count is
    // unreadable or missing, the highest index decides: index 4 gives 5 tabs, and an unreadable
    // index is passed over. The largest int must end at 20 and not overflow when one is added.
    const std::pair<const char*, size_t> cases[] = {
        {"", 19},
        {R"(<tabs count="50"/>)", 20},
        {R"(<tabs count="-3"/>)", 1},
        {R"(<tabs count="x"><tab index="4"/><tab index="y"/></tabs>)", 5},
        {R"(<tabs><tab index="2147483647"/></tabs>)", 20},
    };
    for (const auto& [tabs, count] : cases)
        EXPECT_EQ(read("", tabs).desktops.size(), count) << tabs;
    // Log pages have the same upper limit: index 30 asks for 31 pages and gets 20.
    EXPECT_EQ(read("", R"(<logTabs><tab index="30"/></logTabs>)").logPages.count(), 20);
}

TEST_F(DesktopsFile, EntriesAreMendedOrDropped)
{
    // The unreadable id counts as 0, so the second entry of window A repeats that desktop and is
    // dropped. Window B names desktops 2 and -1 while only 0 and 1 exist; left without entries, it
    // goes too. The tab count applies although it follows the windows in the document.
    const eDesktopsLayout layout = read(R"(
        <window name="A"><desktop id="x" posX="1.5" w="wide" ed3="?" ed4="7" ed192="9"/><desktop id="0" posX="9"/>
                         <desktop id="1" posX="99999999" posY="-99999999" w="-5" h="2147483647"/></window>
        <window name="B"><desktop id="2"/><desktop id="-1"/></window>)",
                                        R"(<tabs count="2"/>)");
    ASSERT_EQ(layout.windows.size(), 1U);
    // Unreadable numbers fall back to 0 for the position and 400 by 100 for the size. Word 3 stays
    // zero, and ed192 lies past the last word.
    eDesktopEntry first{0, {0, 0, 400, 100}, {}, {}};
    first.state.words[4] = 7;
    const std::vector entries(layout.windows[0].entries.begin(), layout.windows[0].entries.end());
    // Positions end at 8192 either way; the width of -5 is raised to 60 and the height cut to
    // 8192.
    EXPECT_THAT(entries, ElementsAre(first, eDesktopEntry{1, {8192, -8192, 60, 8192}, {}, {}}));
}

// The same sash stands in word 0 here and in word 1 of eAfter, where mode was put in front.
struct eBefore {
    static constexpr std::int32_t kLayout = 0;
    std::int32_t sash;
};
struct eAfter {
    static constexpr std::int32_t kLayout = 1;
    std::int32_t mode;
    std::int32_t sash;
};

// The pin beside a structure fails the build once a field is added, retyped or moved, or the layout differs.
enum class eMode : std::int32_t { Off };
// A float is as large as the integer it replaces, so comparing sizes or offsets alone would not
// notice it.
struct eRetyped {
    static constexpr std::int32_t kLayout = 1;
    float mode;
    std::int32_t sash;
};
// Its first two fields match the pin; only the extra one at the end gives it away.
struct eGrown {
    static constexpr std::int32_t kLayout = 1;
    std::int32_t mode;
    std::int32_t sash;
    std::int32_t extra;
};
// The pin must name the enumeration itself: its underlying type is refused, although it has the
// same size.
struct eWithEnum {
    static constexpr std::int32_t kLayout = 0;
    eMode mode;
    std::int32_t sash;
};
static_assert(isDesktopStateLaidOut<eAfter, 1, std::int32_t, std::int32_t>());
static_assert(!isDesktopStateLaidOut<eAfter, 0, std::int32_t, std::int32_t>());
static_assert(!isDesktopStateLaidOut<eRetyped, 1, std::int32_t, std::int32_t>());
static_assert(!isDesktopStateLaidOut<eGrown, 1, std::int32_t, std::int32_t>());
static_assert(isDesktopStateLaidOut<eWithEnum, 0, eMode, std::int32_t>());
static_assert(!isDesktopStateLaidOut<eWithEnum, 0, std::int32_t, eMode>());
static_assert(!isDesktopStateLaidOut<eWithEnum, 0, std::int32_t, std::int32_t>());

// A window reads its state only through the layout that wrote it: a changed structure must not misread old words.
TEST_F(DesktopsFile, AStateOfAnotherLayoutReadsAsZero)
{
    // An entry without a stateLayout attribute counts as layout 0, which is that of eBefore.
    const eDesktopsLayout old = read(R"(<window name="T"><desktop id="0" ed0="250"/></window>)");
    const eDesktopState& stored = old.windows.at(0).entries.begin()->state;
    EXPECT_EQ(stored.as<eBefore>().sash, 250);
    EXPECT_EQ(stored.as<eAfter>().sash, 0);

    eDesktopsLayout layout = old;
    layout.windows[0].entries.begin()->state = eDesktopState::from(eAfter{3, 260});
    ASSERT_TRUE(writeDesktopsFile(path, layout));
    // Unlike layout 0, layout 1 is written out, behind the words.
    EXPECT_THAT(readTestFile(path), HasSubstr(R"(ed0="3" ed1="260" stateLayout="1"/>)"));
    eDesktopsLayout again;
    ASSERT_TRUE(readDesktopsFile(path, logMap, again));
    const eDesktopState& written = again.windows.at(0).entries.begin()->state;
    EXPECT_EQ(written.as<eAfter>().sash, 260);
    // Taken as it lies, word 0 would pass off the mode, 3, as the sash.
    EXPECT_EQ(written.as<eBefore>().sash, 0);
}

TEST_F(DesktopsFile, ChannelsAreConvertedAndChecked)
{
    // The first graph lacks isGuidBased, so its numbers are converted: 40 becomes getGuid(41), one
    // higher. The second has it and keeps 40 as it is. In both, a number out of range leaves the
    // slot empty.
    const eDesktopsLayout layout = read("", R"(
        <logGraphWindows><logGraphWindow ed0="40" ed1="-1"/><logGraphWindow isGuidBased="1" ed0="40" ed1="70000"/>
        </logGraphWindows>
        <customLogGroupWindows><customLogGroupWindow><item id="-2"/><item id="7"/><item id="99999"/>
        </customLogGroupWindow></customLogGroupWindows>)");
    EXPECT_EQ(layout.logPages[0].channels[0], logMap.getGuid(41));
    EXPECT_EQ(layout.logPages[0].channels[1], kEmptyLogSlot);
    EXPECT_EQ(layout.logPages[1].channels[0], 40);
    EXPECT_EQ(layout.logPages[1].channels[1], kEmptyLogSlot);
    // A page without an element gets the default channels, not empty ones.
    EXPECT_EQ(layout.logPages[2], eLogPage::withDefaultChannels("Graph 3"));
    // Only 7 of the first group is valid. The two groups that the document omits get their
    // default, 1 and 2.
    EXPECT_THAT(layout.userLogGroups, ElementsAre(ElementsAre(7), ElementsAre(1, 2), ElementsAre(1, 2)));
}

TEST_F(DesktopsFile, ATemplateCarriesTheTuneDisplaysTilesOnlyWhenItHasThem)
{
    eDesktopsLayout layout;
    layout.desktops = defaultDesktops();
    ASSERT_TRUE(writeDesktopsFile(path, layout));
    EXPECT_THAT(readTestFile(path), Not(HasSubstr("userQuickTuneSettings")));
    EXPECT_EQ(read("").tuneDisplay, std::nullopt);

    eTuneDisplayTiles tiles{4, 5, {}};
    // Needed because a new array would hold zeros, and zero is a channel.
    tiles.channels.fill(kEmptyLogSlot);
    tiles.channels[0] = 15;
    // Slot 24 lies beyond the 20 tiles of a 4 by 5 grid, but its channel must still be kept.
    tiles.channels[24] = 0;
    layout.tuneDisplay = tiles;
    ASSERT_TRUE(writeDesktopsFile(path, layout));
    eDesktopsLayout again;
    ASSERT_TRUE(readDesktopsFile(path, logMap, again));
    EXPECT_EQ(again, layout);
}

TEST_F(DesktopsFile, TileSizesAndChannelsAreBroughtIntoRange)
{
    // Grid sizes are brought into range, 9 to 5 and 1 to 3; a missing or unreadable size gives 3.
    // Channels that are too large, negative or unreadable leave the slot empty.
    const struct {
        const char* element;
        int columns;
        int rows;
        std::array<int, 3> firstChannels;
    } cases[] = {
        {"<userQuickTuneSettings/>", 3, 3, {-1, -1, -1}},
        {R"(<userQuickTuneSettings><gridSize w="9" h="1"/><channel guid="17"/></userQuickTuneSettings>)",
         5,
         3,
         {17, -1, -1}},
        {R"(<userQuickTuneSettings><gridSize w="x"/><channel guid="70000"/><channel guid="-4"/><channel guid="x"/>
            <channel guid="53"/></userQuickTuneSettings>)",
         3,
         3,
         {-1, -1, -1}},
    };
    for (const auto& test : cases) {
        const std::optional<eTuneDisplayTiles> tiles = read("", test.element).tuneDisplay;
        ASSERT_TRUE(tiles) << test.element;
        EXPECT_EQ(tiles->columns, test.columns) << test.element;
        EXPECT_EQ(tiles->rows, test.rows) << test.element;
        EXPECT_THAT(std::span(tiles->channels).first(3), testing::ElementsAreArray(test.firstChannels)) << test.element;
        EXPECT_EQ(tiles->channels[24], kEmptyLogSlot);
    }
    // More channels than tiles: the rest is ignored.
    std::string many = "<userQuickTuneSettings>";
    // Thirty channels run past slot 24, the last that a 5 by 5 grid needs.
    for (int i = 0; i < 30; ++i)
        many += R"(<channel guid="15"/>)";
    EXPECT_EQ(read("", many + "</userQuickTuneSettings>").tuneDisplay->channels[24], 15);
}

TEST_F(DesktopsFile, ADamagedFileIsRefused)
{
    // An empty file, one that breaks off, and one that is well formed but has no windows element.
    for (const char* text : {"", "<desktops><windows>", "<desktops><tabs count='2'/></desktops>"}) {
        writeTestFile(path, text);
        eDesktopsLayout layout;
        EXPECT_FALSE(readDesktopsFile(path, logMap, layout)) << text;
        // A refused file must not leave half of its content in the layout.
        EXPECT_EQ(layout, eDesktopsLayout());
    }
}

TEST(LogPages, KeepBetweenOneAndTwentyPages)
{
    // The order runs A B C, then C A B after the move, C B after removing 1, and B after removing
    // 0. Index 3 does not exist, and the last page cannot be removed.
    eLogPages pages({"A", "B"});
    EXPECT_TRUE(pages.append("C"));
    EXPECT_TRUE(pages.move(2, 0));
    EXPECT_EQ(pages[0], eLogPage("C"));
    EXPECT_FALSE(pages.remove(3));
    EXPECT_TRUE(pages.remove(1));
    EXPECT_TRUE(pages.remove(0));
    EXPECT_FALSE(pages.remove(0));
    EXPECT_EQ(pages[0].name, "B");
    // Ends only because append refuses the page after the twentieth.
    while (pages.append("More")) {
    }
    EXPECT_EQ(pages.count(), 20);
}

} // namespace
