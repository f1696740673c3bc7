// Label: helpeditor
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Help/HelpAuthoring.h"
#include "Application/Help/HelpDeadItems.h"
#include "Application/Help/HelpEditing.h"
#include "Application/Help/HelpManager.h"
#include "Application/Help/HelpOutline.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"
#include "Platform/Preferences.h"
#include "Platform/UserFolders.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"

#include <wx/dir.h>

#include <map>

namespace {

const eHelpTopic kTimer{"\\Timers.xml", "Timer1"};

// Runs each test on an authoring copy of the shipped help inside a temporary home, once for every
// shipped definition. The tests may therefore damage or replace help files freely.
class HelpAuthoring : public eShippedDefinitionsTest {
protected:
    // Members are constructed before this body runs, so m_home is already in place when the copy
    // is made.
    HelpAuthoring() { EXPECT_TRUE(startHelpAuthoring()); }
    // The manager is a global and would otherwise keep pointing into the temporary home, which
    // goes away right after this body.
    ~HelpAuthoring() override { g_helpManager = {}; }

    // Asks the manager for the folder on each call, so the path follows a test that moves
    // authoring elsewhere.
    static wxString path(const wxString& name) { return g_helpManager.languageFolder() + '/' + name; }
    // A failed ASSERT_TRUE leaves only this function, and the calling test goes on.
    static void write(const wxString& name, std::string_view text) { ASSERT_TRUE(safeReplace(path(name), text)); }

    // Takes a snapshot of all help files, path to bytes, so that two states of the folder can be
    // compared exactly.
    static auto files()
    {
        wxArrayString paths;
        wxDir::GetAllFiles(g_helpManager.languageFolder(), &paths);
        std::map<wxString, std::vector<std::uint8_t>> contents;
        for (const wxString& file : paths)
            EXPECT_TRUE(readFile(file, contents[file]));
        return contents;
    }

    static eHelpOutline outline()
    {
        eHelpOutline all;
        EXPECT_TRUE(all.addConfigTree());
        EXPECT_TRUE(all.addMiscItems());
        // The result is dropped on purpose: an outline without the general help is still good
        // enough for these tests.
        static_cast<void>(all.addGeneralHelp());
        return all;
    }

    // Joins the dead items into one string, with "?" behind those that need a decision and ";"
    // after each. An empty string means that nothing is dead.
    static std::string deadLabels()
    {
        wxString labels;
        for (const eDeadHelpItem& item : findDeadItems())
            labels << item.label() << (item.needsDecision() ? "?" : "") << ';';
        return labels.utf8_string();
    }

    // The model is switched twice, so the global ends up as it was and the first page is that of
    // the other model.
    static std::string pagesOfBothModels(const eHelpTopic& topic)
    {
        wxString pages;
        for (int model = 0; model < 2; ++model) {
            g_fernlowModel = !g_fernlowModel;
            pages << g_helpManager.getItemMarkup(topic) << "\n=====\n";
        }
        return pages.utf8_string();
    }

    eTempHome m_home;
};

TEST_P(HelpAuthoring, SavingAnItemUnchangedKeepsItsPages)
{
    eHelpOutline all = outline();
    for (int entry = 0; entry < std::ssize(all.entries()); ++entry) {
        // This is a copy, so the topic stays valid whatever save() does to the entries.
        const eHelpTopic topic = all.entries()[entry].topic;
        const std::string before = pagesOfBothModels(topic);
        const eStatus saved = all.save(entry);
        EXPECT_TRUE(saved) << saved.reason();
        // What counts is the page as shown for each model, so the stored XML itself may be written
        // differently.
        EXPECT_EQ(pagesOfBothModels(topic), before);
    }
}

TEST_P(HelpAuthoring, AnEmptyFolderGetsEveryEntryAndASecondPassChangesNothing)
{
    // Authoring moves to a folder without any help in it, so whatever is found there afterwards
    // was written by updateHelp().
    g_helpManager.beginAuthoring(m_home.path("empty"));
    ASSERT_TRUE(updateHelp());
    const eHelpOutline all = outline();
    for (const eHelpOutline::eEntry& entry : all.entries())
        EXPECT_EQ(readHelpDraft(entry.topic).header.empty(), entry.topic.item.empty()) << entry.topic.link();
    const auto first = files();
    ASSERT_TRUE(updateHelp());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of every file.
    EXPECT_TRUE(files() == first);
    EXPECT_EQ(deadLabels(), "");
}

TEST_P(HelpAuthoring, TheShippedHelpIsInStepWithTheDefinitions)
{
    // The first start of authoring, with any model and firmware version, finds nothing to add to the copy.
    const auto shipped = files();
    ASSERT_TRUE(updateHelp());
    // Walking the files as they are after the update catches added files as well as changed ones.
    for (const auto& [file, bytes] : files())
        EXPECT_TRUE(shipped.contains(file) && shipped.at(file) == bytes) << file;

    // The second oxygen sensor has other parameters than the first, so each page describes only its own.
    const auto page = [](const char* name) {
        const eTreeNode* node = g_configTree.findNode("Sensor and inputs", name, false);
        // A node that is not found gives an empty page, which then fails the checks below instead
        // of crashing the test.
        return node ? g_helpManager.getItemMarkup({node->helpScope, node->helpPath}).utf8_string() : std::string();
    };
    const std::string first = page("Oxygen sensor #1");
    const std::string second = page("Oxygen sensor #2");
    EXPECT_THAT(first,
                testing::AllOf(testing::HasSubstr("|Sensor type|"), testing::Not(testing::HasSubstr("|Enable|"))));
    EXPECT_THAT(second, testing::AllOf(testing::HasSubstr("|Enable|"), testing::HasSubstr("|AFR at 5 V|"),
                                       testing::Not(testing::HasSubstr("|Sensor type|"))));
}

TEST_P(HelpAuthoring, AFileThatCannotBeReadIsNamedWithTheReason)
{
    // The elements are left open, so the XML parser has to reject the file.
    write("Timers.xml", "<content><items>");
    const std::string expected = "File '" + path("Timers.xml").utf8_string() + "' could not be read: ";
    EXPECT_THAT(g_helpManager.getItemMarkup(kTimer).utf8_string(), testing::HasSubstr(expected));
    // Both ways into the help, updating it and building an outline, have to pass the reason on.
    for (const eStatus& read : {updateHelp(), eHelpOutline().addConfigTree()}) {
        ASSERT_FALSE(read);
        EXPECT_THAT(read.reason().utf8_string(), testing::HasSubstr(expected));
        // The text must go on after the prefix, so the cause itself is there and not just the name
        // of the file.
        EXPECT_GT(read.reason().length(), expected.length());
    }
}

TEST_P(HelpAuthoring, RowsFollowTheDefinitionAndUpgradeOnce)
{
    ASSERT_TRUE(createFolder(path("UpdatedHelp")));
    write("UpdatedHelp/Idle.xml", "<content/>");
    // The same old item goes into the main file and into the one under UpdatedHelp: the first is
    // for updateHelp(), the second for upgradeHelp().
    for (const char* name : {"Timers.xml", "UpdatedHelp/Timers.xml"}) {
        write(name, R"(<content><items><item id="Timer1"><bodyTD>Plain</bodyTD><defaults><Parameters type="4">
            <param varName="gone" name="Gone"/><param varName="old" name="Old">Described</param>
            <param varName="timer1StartInput" name="Renamed">Kept</param></Parameters></defaults></item></items></content>)");
    }
    ASSERT_TRUE(updateHelp());
    const auto rows = readHelpDraft(kTimer).rows;
    // Checked before indexing. The rows that the definition adds follow the two that are compared.
    ASSERT_GT(rows.size(), 2u);
    // "gone" had no text and disappears, while "old" is unknown to the definition too but stays
    // because somebody described it.
    EXPECT_EQ(rows[0], (eHelpParamDescription{"Old", "Described"}));
    // A variable that the definition knows takes its current name from there and keeps its
    // description.
    EXPECT_EQ(rows[1], (eHelpParamDescription{"Started by", "Kept"}));

    ASSERT_TRUE(upgradeHelp());
    // The upgrade must also succeed on files that it has already upgraded.
    ASSERT_TRUE(upgradeHelp());
    // The markers have to be kept while reading, or the one checked below would not show up in the
    // text.
    const eHelpItemText text = readItemText(path("UpdatedHelp/Timers.xml"), kTimer.item, {.keepDeviceMarkers = true});
    EXPECT_EQ(text.body, "Plain");
    EXPECT_TRUE(text.generated.Contains("{{:glorn,fernlow Kept}}")) << text.generated;
    // This file started out as an empty content element, so its text must have come from the
    // upgrade.
    EXPECT_FALSE(readItemText(path("UpdatedHelp/Idle.xml"), "Idle", {}).isEmpty());
}

TEST_P(HelpAuthoring, OnlyWhatNoNodeUsesIsDead)
{
    // The shipped help serves every shipped firmware version, so whichever is loaded, none of it is dead.
    EXPECT_EQ(deadLabels(), "");

    write("Broken.xml", "<content");
    write("Old.xml", "<content/>");
    // Timer1 is in use and must not be listed. A and B are both unused, but A is marked as edited
    // and so needs a decision.
    write("Timers.xml",
          R"(<content><items><item id="Timer1"/><item id="A" edited="1"/><item id="B"/></items></content>)");
    ASSERT_EQ(deadLabels(), "OLD.XML?;Timers A?;Timers B;");
    eStatus unreadable;
    // The broken file is not among the dead items. It is reported through the status instead.
    findDeadItems(&unreadable);
    EXPECT_THAT(unreadable.reason().utf8_string(),
                testing::HasSubstr("File '" + path("Broken.xml").utf8_string() + "' could not be read: "));
    // The whole list is passed on, including the items with a "?", so asking for the decision is
    // up to the caller.
    EXPECT_TRUE(removeDeadItems(findDeadItems()));
    EXPECT_EQ(deadLabels(), "");
    // Nobody can tell what an unreadable file contains, so it must survive the clean-up.
    EXPECT_TRUE(wxFileExists(path("Broken.xml")));
}

TEST_P(HelpAuthoring, AnEditComesBackAsTypedAndOutlivesAFailedSave)
{
    eHelpOutline all = outline();
    // value() throws if the topic is missing, which ends the test here.
    const int entry = all.find(kTimer).value();
    eHelpDraft draft = all.draft(entry);
    // Each body holds something that storing could change: blank lines at either end, a link,
    // device markers, an angle bracket that XML has to escape, and no text at all.
    for (const char* body : {"\n\nA [b](help://c/d)\n\n", "{{glorn:a}} {{fernlow:b}}\n\n\nc", "{{glorn:a}} <b>", ""}) {
        draft.body = body;
        all.edit(entry, draft);
        ASSERT_TRUE(all.saveAll());
        EXPECT_EQ(readHelpDraft(kTimer).body, draft.body);
    }

    draft.body = "Unsaved";
    all.edit(entry, draft);
    // The file breaks after the edit was made, so saving meets a file that it cannot read.
    write("Timers.xml", "<content");
    EXPECT_FALSE(all.saveAll());
    // The failed save keeps the entry marked as changed, so the typed text can still be saved
    // later.
    EXPECT_EQ(all.listChanges(), "Timer 1*\n");
    EXPECT_FALSE(updateHelp());
    // The damaged text is 8 bytes long, so neither the save nor the update has overwritten the
    // file.
    EXPECT_EQ(files()[path("Timers.xml")].size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, HelpAuthoring, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

TEST(HelpAuthoringFolder, IsACopyOfTheShippedHelpUntilAnotherIsStored)
{
    // The home has to exist before authoring starts, because the copy and the preference are
    // stored under it.
    const eTempHome home;
    const auto timersIn = [](const wxString& folder) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(readFile(folder + "/Timers.xml", bytes)) << folder;
        return bytes;
    };

    ASSERT_TRUE(startHelpAuthoring());
    const wxString copy = documentsFolder() + "/QYX help";
    // The first start also stores the folder it chose.
    EXPECT_EQ(readPreference(preferences::kHelpAuthoringFolder), copy);
    EXPECT_EQ(g_helpManager.languageFolder(), copy + '/' + kAuthoringEnglishFolder);
    EXPECT_EQ(timersIn(g_helpManager.languageFolder()), timersIn(dataPath("Resources/Help/EN")));

    // Starting again keeps the author's work.
    ASSERT_TRUE(safeReplace(g_helpManager.languageFolder() + "/Timers.xml", "<content/>"));
    ASSERT_TRUE(startHelpAuthoring());
    // These are the 10 bytes written above. A fresh copy of the shipped file would have replaced
    // them.
    EXPECT_EQ(timersIn(g_helpManager.languageFolder()).size(), 10u);

    ASSERT_TRUE(writePreference(preferences::kHelpAuthoringFolder, home.path("mine")));
    ASSERT_TRUE(startHelpAuthoring());
    EXPECT_EQ(g_helpManager.languageFolder(), home.path("mine") + '/' + kAuthoringEnglishFolder);
    // A folder chosen by the author is used as it is: starting neither creates nor fills it.
    EXPECT_FALSE(wxDirExists(home.path("mine")));
    g_helpManager = {};
}

TEST(HelpEditing, TogglesMarkers)
{
    // Without a selection one marker goes in at the cursor. A selection loses its markers whether
    // they lie just outside it (4 to 5) or inside it (2 to 7). Two asterisks alone are too short
    // to hold an opening and a closing marker, so they are wrapped like any other text.
    const std::tuple<wxString, int, int, wxString> cases[] = {{"ab", 1, 1, "a**b"},
                                                              {"a b", 2, 3, "a **b**"},
                                                              {"a **b**", 4, 5, "a b"},
                                                              {"a **b**", 2, 7, "a b"},
                                                              {"**", 0, 2, "******"}};
    // The loop takes copies, because replace() changes the markup in place.
    for (auto [markup, start, end, expected] : cases) {
        const eMarkupEdit edit = toggleMarker(markup, start, end, "**");
        EXPECT_EQ(markup.replace(edit.start, edit.end - edit.start, edit.text), expected);
    }
}

TEST(HelpEditing, NamesImagesAndReportsProgress)
{
    // The path is made relative to the images folder, and the words for width and height stay in
    // the text for the author to fill in.
    EXPECT_EQ(imageMarkup("/h/Images/wiring/a.png", "/h/Images"), "![](wiring/a.png width x height)\n");
    // An image outside that folder has no such relative path, so there is no markup for it.
    EXPECT_FALSE(imageMarkup("/h/MoreImages/a.png", "/h/Images"));
    // The latest entry comes first. 1 of 3 is 33%, which gives three of the ten bar characters,
    // and 18 spaces stand in for the other seven.
    EXPECT_EQ(formatHelpReport({{"A", 1, 3}, {"B", 19, 20}}),
              "[==========]   B  95%  19 / 20 \n[===" + wxString(' ', 18) + "]   A  33%  1 / 3 \n");
}

} // namespace
