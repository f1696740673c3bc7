// Label: model
#include "Application/Definitions/ChannelRanges.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/WorkspaceEvents.h"
#include "DefinitionFixture.h"
#include "support/RecordingLink.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/filefn.h>

#include <future>

using testing::ElementsAre;

namespace {

// A version holds its major number in thousands, so 3016 is 3.016. The files of these two versions
// differ in names and channel count, which shows whose definitions are loaded.
constexpr int kOld = 3016;
constexpr int kNew = 3100;

// Each test gets a temporary definition folder with files for two versions. The notices are
// recorded as brackets, '(' before a change and ')' after it, so "()()" means two complete loads,
// one after the other.
class ProjectDefinitionTest : public eDefinitionFixture {
protected:
    ProjectDefinitionTest()
        : m_willChange(
              workspaceEvents().subscribe(eWorkspaceEvent::DefinitionsWillChange, [this] { m_notices += '('; })),
          m_changed(workspaceEvents().subscribe(eWorkspaceEvent::DefinitionsChanged, [this] { m_notices += ')'; }))
    {
        setDefinitionFolder(m_home.path());
        writeAllFiles();
    }

    // The folder setting outlives the test, so it is reset here, while m_home still exists.
    ~ProjectDefinitionTest() override { setDefinitionFolder({}); }

    // Adds the root element, so a test that needs malformed XML calls writeTestFile itself.
    static void write(const wxString& path, const std::string& content)
    {
        writeTestFile(path, "<root>" + content + "</root>");
    }

    static void writeProject(int version, const std::string& items)
    {
        write(projectDefinitionPath(version), kSmallMemoryMap + ("<configuration>" + items + "</configuration>"));
    }

    // Also called in the middle of a test, to undo the damage of the case before.
    static void writeAllFiles()
    {
        // The item Extra depends on a feature of the connected device and is absent from a plain
        // load.
        writeProject(kOld, "<item name='Old'/><item name='Extra' featureIncl='1'/>");
        writeProject(kNew, "<item name='New'/>");
        write(logMapPath(kOld), frameData({"", "name='old'"}));
        write(logMapPath(kNew), frameData({"", "name='new'", ""}));
        // This is the previous generation's map, which is read with each version into g_logMapV2.
        // Without it a load is refused.
        write(logMapPath(2156), frameData({"", "name='v2'"}));
    }

    eTempHome m_home;
    // Declared before the subscriptions, whose handlers write to it. It is thus built before them
    // and destroyed after them.
    std::string m_notices;
    eSubscription m_willChange;
    eSubscription m_changed;
};

TEST_F(ProjectDefinitionTest, AVersionIsShippedWhenItHasBothFiles)
{
    EXPECT_EQ(projectDefinitionPath(kOld), m_home.path("project/version3_016.xml"));
    // Version 4000 has a project file but no log map. The next two names fail because the minor
    // number needs three digits and the file must end in .xml.
    writeProject(4000, "");
    write(m_home.path("project/version3_16.xml"), "");
    write(m_home.path("project/version3_016.xml.bak"), "");
    EXPECT_THAT(shippedVersions(), ElementsAre(kOld, kNew));
    EXPECT_EQ(newestShippedVersion(), kNew);

    // A folder that does not exist counts as one without versions and gives 0.
    setDefinitionFolder(m_home.path("nowhere"));
    EXPECT_EQ(newestShippedVersion(), 0);
}

TEST_F(ProjectDefinitionTest, ALoadReplacesAllDefinitionsTogether)
{
    EXPECT_EQ(loadedDefinitionVersion(), 0);
    // The older version goes first, so that anything of it left behind would show: its item would
    // still be at position 0, or the ranges would not number three.
    ASSERT_TRUE(loadProjectDefinition(kOld));
    ASSERT_TRUE(loadProjectDefinition(kNew));
    EXPECT_EQ(loadedDefinitionVersion(), kNew);
    EXPECT_EQ(g_configTree.items.at(0)->name, "New");
    EXPECT_EQ(g_logMap.firmwareVersion, kNew);
    EXPECT_EQ(g_logMap.getEntry(1).name, "new");
    EXPECT_EQ(g_logMapV2.getEntry(1).name, "v2");
    EXPECT_EQ(g_logChannelRanges.size(), 3U);
    EXPECT_EQ(m_notices, "()()");
}

TEST_F(ProjectDefinitionTest, AnyMissingOrRefusedFileChangesNothing)
{
    ASSERT_TRUE(loadProjectDefinition(kOld));
    // A changed value and the address of an item are stronger evidence than names. If the old
    // version were merely loaded again, the value would be reset and the item could move.
    g_memoryMap.setVariableValue("gain", 77);
    const eItem* item = g_configTree.findItem("Old");

    // Each case spoils one of the three files that a load needs, by removing it, cutting it short
    // or giving it content that is refused.
    const std::function<void()> damages[] = {
        [] { wxRemoveFile(projectDefinitionPath(kNew)); },
        [] { writeTestFile(projectDefinitionPath(kNew), "<root><memorymap>"); },
        [] { write(projectDefinitionPath(kNew), "<memorymap><tablesSize value='99999'/></memorymap>"); },
        [] { wxRemoveFile(logMapPath(kNew)); },
        [] {
            write(logMapPath(kNew), frameData({"", "guid='0'"}));
        },
        [] { wxRemoveFile(logMapPath(2156)); },
    };
    for (const auto& damage : damages) {
        writeAllFiles();
        damage();
        const eStatus status = loadProjectDefinition(kNew);
        EXPECT_FALSE(status);
        EXPECT_NE(status.reason(), "");
        EXPECT_EQ(loadedDefinitionVersion(), kOld);
        EXPECT_EQ(g_memoryMap.getVariableValue("gain"), 77);
        EXPECT_EQ(g_configTree.findItem("Old"), item);
        EXPECT_EQ(g_logMap.getEntry(1).name, "old");
        // Whether a refused load announces itself is left open, but a change once announced must
        // also be closed.
        EXPECT_EQ(m_notices.back(), ')');
    }
}

TEST_F(ProjectDefinitionTest, OnlyAForcedLoadOfTheSameVersionResetsTheTune)
{
    eRecordingLink link;
    ASSERT_TRUE(loadProjectDefinition(kOld));
    g_memoryMap.setVariableValue("gain", 77);
    EXPECT_FALSE(definitionDiffers(kOld));
    // Loading the same version again succeeds without doing anything, so no notices are added and
    // the tune keeps its 77.
    ASSERT_TRUE(loadProjectDefinition(kOld));
    EXPECT_EQ(m_notices, "()");
    EXPECT_EQ(g_configTree.findItem("Extra"), nullptr);

    // With other features the same version yields another tree, so a plain load now rebuilds it.
    // The tune survives that, and just the forced load below returns it to the defaults.
    link.features = 1;
    EXPECT_TRUE(definitionDiffers(kOld));
    ASSERT_TRUE(loadProjectDefinition(kOld));
    EXPECT_NE(g_configTree.findItem("Extra"), nullptr);
    EXPECT_EQ(g_memoryMap.getVariableValue("gain"), 77);

    ASSERT_TRUE(loadProjectDefinition(kOld, true));
    EXPECT_EQ(g_memoryMap.getVariableValue("gain"), 0);
}

TEST_F(ProjectDefinitionTest, FilesReadOnAnotherThreadLoadAsAForcedLoad)
{
    ASSERT_TRUE(loadProjectDefinition(kOld));
    g_memoryMap.setVariableValue("gain", 77);
    // Reading is split from loading so that the slow part can run elsewhere. The flag given here
    // travels with the files, which is why the load resets the tune without being told to.
    std::future<eDefinitionFiles> read = std::async(std::launch::async, readDefinitionFiles, kOld, true);
    ASSERT_TRUE(loadProjectDefinition(read.get()));
    EXPECT_EQ(g_memoryMap.getVariableValue("gain"), 0);
    EXPECT_EQ(g_logMap.getEntry(1).name, "old");
    EXPECT_EQ(g_logMapV2.getEntry(1).name, "v2");
    EXPECT_EQ(m_notices, "()()");

    wxRemoveFile(logMapPath(kNew));
    // A failed read is carried in the status of the result. Loading such files is refused before
    // any notice is sent.
    eDefinitionFiles incomplete = readDefinitionFiles(kNew);
    EXPECT_FALSE(incomplete.status);
    EXPECT_FALSE(loadProjectDefinition(std::move(incomplete)));
    EXPECT_EQ(loadedDefinitionVersion(), kOld);
    EXPECT_EQ(m_notices, "()()");
}

TEST_F(ProjectDefinitionTest, RuleErrorsAreShownOnceTheTreeIsWhole)
{
    // Checks the state at the moment when the window opens, which could not be seen after the load
    // has returned.
    struct eWatchingPrompts : eRecordingPrompts {
        void showErrorWindow(const wxString& text, const wxString& title) override
        {
            EXPECT_EQ(g_configTree.items.size(), 2U);
            EXPECT_EQ(loadedDefinitionVersion(), kNew);
            eRecordingPrompts::showErrorWindow(text, title);
        }
    } prompts;
    // The second item follows the faulty one. If the message came while items were still being
    // read, the tree would hold fewer than two.
    writeProject(kNew,
                 "<item name='I'><paramblock name='P'><rule action='a'/><rule action='b'/></paramblock></item><item/>");
    ASSERT_TRUE(loadProjectDefinition(kNew));
    // Both errors share one window. This also proves that the checks inside showErrorWindow have
    // run.
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text,
              projectDefinitionPath(kNew) + ":\nUnknown action a in \"I > P\"\nUnknown action b in \"I > P\"");
}

} // namespace

namespace {

TEST(FirmwareVersionText, KeepsTheMinorToThreeDigitsAndTheSignInFront)
{
    // For -5 the integer division by 1000 gives 0, which has no sign, so the minus must be written
    // separately to get -0.005.
    const std::pair<int, const char*> cases[] = {
        {3073, "3.073"}, {3016, "3.016"}, {0, "0.000"}, {12345, "12.345"}, {-3073, "-3.073"}, {-5, "-0.005"},
    };
    for (const auto& [version, text] : cases)
        EXPECT_EQ(firmwareVersionText(version), text) << version;
}

} // namespace
