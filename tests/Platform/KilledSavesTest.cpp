// Label: whole
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Scope/ScopeDocument.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/SampleFrames.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

/// Each save is killed at every system call it makes; what is left on the disk must open.
class KilledSaves : public testing::Test {
protected:
    eTempHome home;
    // Collects the messages that would be shown to the user. The config save below is judged by
    // them, as its call gives no result that the test uses.
    eRecordingPrompts prompts;
};

// Runs the kills twice, first over an existing file and then where there is none. The check
// accepts exactly the old or the new content.
TEST_F(KilledSaves, SafeReplaceLeavesTheOldContentOrTheNew)
{
    const wxString path = home.path("big.bin");
    // Large enough to take several writes.
    const std::string older(3 << 20, 'o');
    // Differs from the older content in its letter and by 17 bytes in length, so a mixture or a
    // shortened file equals neither.
    const std::string newer((3 << 20) + 17, 'n');
    writeTestFile(path, older);
    const auto isOldOrNew = [&](const wxString& file) {
        const std::string content = readTestFile(file);
        return content == older || content == newer;
    };
    // The number returned has to exceed 4, so a run that hardly interrupted the save does not
    // pass.
    EXPECT_GT(expectSaveSurvivesKills(
                  path, [&] { return bool(safeReplace(path, newer)); }, isOldOrNew),
              4);

    const wxString fresh = home.path("fresh/new.bin");
    ASSERT_TRUE(createFolder(home.path("fresh")));
    expectSaveSurvivesKills(
        fresh, [&] { return bool(safeReplace(fresh, newer)); }, isOldOrNew);
}

// Each part follows one pattern: write a good file, change the data, kill the second save at each
// step, then open what is left with the real reader. The readers fill objects of their own, so a
// check does not disturb the data being saved.
TEST_F(KilledSaves, AProjectLogDesktopsConfigAndScopeStillOpen)
{
    // The definition and the log map are loaded first, because the steps below look up a table in
    // g_memoryMap and pass logMap to the readers.
    ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
    eLogMap logMap;
    ASSERT_TRUE(readLogMap(newestShippedVersion(), logMap));

    const wxString project = home.path("tune.qyxg3");
    ASSERT_TRUE(writeProjectFile(g_memoryMap, project, eProjectForm::Archive));
    // Makes the project to be saved differ from the one already on the disk.
    g_memoryMap.findTable("veTable")->setCell(1, 1, 777);
    expectSaveSurvivesKills(
        project, [&] { return bool(writeProjectFile(g_memoryMap, project, eProjectForm::Archive)); },
        [&](const wxString& path) {
            // Opens into a copy, so the global map that the save writes is not replaced by what
            // was read.
            eMemoryMap opened(g_memoryMap);
            return bool(openProject(opened, path));
        });

    const wxString log = home.path("run.qyxglog3");
    ASSERT_TRUE(saveLogFile(log, numberedFrames(20)));
    // Grows the log from 20 frames to 20000, so the save that is killed writes far more than the
    // file it replaces.
    const eFrameStore longer = numberedFrames(20000);
    expectSaveSurvivesKills(
        log, [&] { return bool(saveLogFile(log, longer)); },
        [&](const wxString& path) {
            eFrameStore store;
            return loadLogFile(path, eLogFileKind::Log, false, logMap, store);
        });

    const wxString desktops = home.path("desktops.xml");
    eDesktopsLayout layout;
    layout.desktops = defaultDesktops();
    ASSERT_TRUE(writeDesktopsFile(desktops, layout));
    layout.desktops.resize(12);
    expectSaveSurvivesKills(
        desktops, [&] { return bool(writeDesktopsFile(desktops, layout)); },
        [&](const wxString& path) {
            eDesktopsLayout read;
            return bool(readDesktopsFile(path, logMap, read));
        });

    // Points the documents folder into the temporary home, so the config is written there and not
    // among the user's own files.
    g_deviceManager.saveDocumentsPath(home.path(), eConfigLocation::DataDirectory, false);
    g_appConfig.save();
    const wxString config =
        g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder() + "config.xml";
    // Confirms that the path put together here is the one save() writes to; otherwise the kills
    // would be checked against the wrong file.
    ASSERT_TRUE(wxFileExists(config));
    g_appConfig.panelSize = 321;
    expectSaveSurvivesKills(
        config,
        [&] {
            // A failed save shows itself as a prompt, so having none counts as success.
            g_appConfig.save();
            return prompts.shown().empty();
        },
        [&](const wxString& path) {
            wxXmlDocument document;
            return bool(loadXmlFile(document, path));
        });

    const wxString capture = home.path("capture.qyxgscp3");
    eScopeData::Bytes bytes{};
    // Fills the capture with 1, 2, 3 and so on. The first save below happens before this capture
    // is set, so the old and new files differ.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    eScopeDocument scope;
    ASSERT_TRUE(scope.saveScopeFile(capture));
    scope.setCapture(eScopeData::fromBytes(bytes));
    expectSaveSurvivesKills(
        capture, [&] { return bool(scope.saveScopeFile(capture)); },
        [&](const wxString& path) { return bool(eScopeDocument().loadScopeFile(path)); });
    EXPECT_EQ(prompts.shown(), "");
}

// Here calls fail instead of the process dying, so the save lives on and has to report the
// failure. The log has an earlier file to protect, while the desktops file starts out missing.
TEST_F(KilledSaves, AFailedCallInALogOrDesktopsSaveIsReportedAndLeavesAWholeFile)
{
    const wxString log = home.path("run.qyxglog3");
    ASSERT_TRUE(saveLogFile(log, numberedFrames(20)));
    const eFrameStore longer = numberedFrames(2000);
    expectSafeSave(log, [&] { return bool(saveLogFile(log, longer)); });

    const wxString desktops = home.path("desktops.xml");
    eDesktopsLayout layout;
    layout.desktops = defaultDesktops();
    expectSafeSave(desktops, [&] { return bool(writeDesktopsFile(desktops, layout)); });
}

} // namespace
