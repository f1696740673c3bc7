// Label: foundation
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/TimedLog.h"
#include "Platform/Preferences.h"
#include "support/FakeClock.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/filefn.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceManager : public testing::Test {
protected:
    // Loads the documents path before initialize(), as the register is looked for beneath it.
    // Calling this again within a test plays a restart: the new manager knows just what the one
    // before left on disk.
    static eDeviceManager started()
    {
        eDeviceManager manager;
        manager.loadDocumentsPath();
        manager.initialize();
        return manager;
    }

    // Declared first because members are initialised in order of declaration and the paths below
    // are built from it.
    eTempHome home;
    eRecordingPrompts prompts;
    wxString documents = home.path("Documents");
    wxString modelFolder = documents + "/QYX_GLORN_V3/";
    wxString registerFile = modelFolder + "devices.xml";
};

TEST_F(DeviceManager, ANewDeviceIsNamedOnceAndRemembered)
{
    eDeviceManager manager = started();
    EXPECT_EQ(manager.getDeviceFolder(), modelFolder + "Default/");
    wxString desktops;
    // Called with the desktops file of the device that checkDevice() has made current, so the path
    // must already contain the newly typed name.
    manager.saveDesktops = [&](const wxString& path) { desktops = path; };
    prompts.texts = {"R&D car"};
    manager.checkDevice("1234-5670");

    EXPECT_EQ(desktops, modelFolder + "R&D car/desktops.xml");
    EXPECT_TRUE(wxDirExists(modelFolder + "R&D car"));
    // The ampersand is escaped in the XML alone; the folder and the name in memory keep it as
    // typed.
    EXPECT_EQ(readTestFile(registerFile), R"(<?xml version="1.0" encoding="UTF-8"?>
<devices version="1.0">
  <device deviceID="1234-5670" deviceName="R&amp;D car"/>
</devices>
)");

    manager = started();
    // The register is known after a restart, but no device is current until checkDevice() is told
    // which one is connected.
    EXPECT_EQ(manager.getDeviceId(), "Default");
    manager.checkDevice("1234-5670");
    EXPECT_EQ(manager.getDeviceName(), "R&D car");
    // Still one request in total, from before the restart: the second checkDevice() found the name
    // in the register.
    EXPECT_EQ(prompts.textRequests.size(), 1U);
    EXPECT_EQ(prompts.shown(), "");
    // Naming a device writes the register and leaves the preferences file uncreated, as the
    // default documents path was not changed.
    EXPECT_FALSE(wxFileExists(preferencesPath()));
}

TEST_F(DeviceManager, ANameAlwaysGivesTheSameFolderInsideTheModelFolder)
{
    // Characters that a folder name can't hold become underscores and outer spaces go. What is
    // then empty, "." or ".." gives way to the device id, since such a name would lead to the
    // model folder itself or out of it. ".. " shows that trimming comes before that check.
    const std::vector<std::pair<wxString, wxString>> cases{
        {"a:b*c", "a_b_c"}, {"../up", ".._up"}, {" Golf  ", "Golf"}, {"a\x01z", "a_z"},
        {"", "id4"},        {".", "id5"},       {".. ", "id6"},      {L"Łada", L"Łada"},
    };
    eDeviceManager manager = started();
    for (const auto& [typed, name] : cases) {
        prompts.texts = {typed};
        // The id counts the devices registered so far, which is why the empty name, the fifth
        // case, falls back on id4.
        manager.checkDevice(wxString::Format("id%zu", manager.getDevices().size()));
        EXPECT_EQ(manager.getDeviceFolder(), modelFolder + name + "/");
    }
    // The one answer was used up in the loop, so this prompt goes unanswered and the id serves as
    // the name.
    manager.checkDevice("dismissed");
    EXPECT_EQ(manager.getDeviceName(), "dismissed");
    EXPECT_EQ(started().getDevices(), manager.getDevices());
}

TEST_F(DeviceManager, AHandEditedRegisterIsReadWithCare)
{
    // A missing id reads as "-1", and a name that can't be a folder gives way to the id, or to the
    // placeholder when the id is no better. Other elements are skipped, and the root may have any
    // name.
    writeTestFile(registerFile, R"(<any><device/><other deviceID="x"/><device deviceID="a" deviceName=".."/>
        <device deviceID="a" deviceName="second "/><device deviceID=".." deviceName=""/></any>)");
    eDeviceManager manager = started();
    EXPECT_THAT(manager.getDevices(), ElementsAre(eDeviceRecord{"-1", "Unknow name"}, eDeviceRecord{"a", "a"},
                                                  eDeviceRecord{"a", "second"}, eDeviceRecord{"..", "Unknow name"}));
    // Two records share this id, and the first one wins.
    manager.checkDevice("a");
    EXPECT_EQ(manager.getDeviceName(), "a");
    // Ids are compared with their case, so "A" is a new device and causes the single name request.
    manager.checkDevice("A");
    EXPECT_EQ(prompts.textRequests.size(), 1U);
}

TEST_F(DeviceManager, EveryFailedWriteIsReportedAndLeavesAWholeRegister)
{
    eDeviceManager before = started();
    before.saveDocumentsPath(documents, eConfigLocation::DataDirectory, false);
    before.checkDevice("first");
    // The callback reports whether the save went through, judged by the absence of messages, so a
    // failed write that showed nothing would count as a success.
    expectSafeSave(registerFile, [&] {
        prompts.messages.clear();
        // A fresh copy for each attempt, because checkDevice() adds the device in memory even when
        // the write fails, and a later attempt would then find it known and write nothing.
        eDeviceManager manager = before;
        manager.checkDevice("second");
        EXPECT_EQ(manager.getDeviceName(), "second");
        return prompts.messages.empty();
    });
    EXPECT_EQ(started().getDevices().size(), 2U);
}

TEST_F(DeviceManager, ADamagedRegisterIsNeverOverwritten)
{
    writeTestFile(registerFile, "<devices><device");
    eDeviceManager manager = started();
    {
        // With renaming broken the damaged register can't be moved aside, and it must then stay
        // where it is. The fault ends with this block.
        const eFileFault fault(eFileOperation::Rename);
        manager.checkDevice("first");
    }
    // This save moves the damaged file aside and writes both devices, the first having been kept
    // in memory since its own save failed.
    manager.checkDevice("second");
    EXPECT_EQ(readTestFile(registerFile + ".damaged"), "<devices><device");
    EXPECT_THAT(prompts.shown(), HasSubstr("devices.xml.damaged"));
    EXPECT_EQ(started().getDevices().size(), 2U);
}

TEST_F(DeviceManager, TheStoredLocationChoosesTheRoots)
{
    const wxString data = home.path();
    // Code 0 puts both roots in the data directory and 1 both in the documents folder; 2 splits
    // them, with the devices in the data directory. An unknown code such as -7 acts like 2.
    for (const auto& [code, config, devices] : std::vector<std::tuple<int, wxString, wxString>>{
             {0, data, data}, {1, documents, documents}, {2, documents, data}, {-7, documents, data}}) {
        ASSERT_TRUE(writePreferences({{"DocumentsPath", data}, {"KeepConfigInDefalutDocumentDirectory", code}}));
        const eDeviceManager manager = started();
        EXPECT_EQ(manager.getDocumentsPath(), data);
        EXPECT_EQ(manager.getEffectiveDocumentsPath(), config) << code;
        EXPECT_EQ(manager.getDevicesDocumentsPath(), devices) << code;
    }
}

TEST_F(DeviceManager, OnlyARealChangeToAWritableFolderIsStored)
{
    eDeviceManager manager = started();
    // Path and location are those already in force, so there is nothing to store and nothing to
    // tell the user.
    manager.saveDocumentsPath(documents, eConfigLocation::DocumentsFolder, true);
    EXPECT_EQ(prompts.shown(), "");
    manager.saveDocumentsPath(home.path("missing"), eConfigLocation::DataDirectory, true);
    EXPECT_EQ(prompts.messages.at(0).text, "Documents directory doesn't exist!");
    EXPECT_EQ(manager.getDocumentsPath(), documents);
    EXPECT_FALSE(wxFileExists(preferencesPath()));

    manager.saveDocumentsPath(home.path(), eConfigLocation::DataDirectory, true);
    EXPECT_THAT(prompts.shown(), HasSubstr("restart"));
    EXPECT_EQ(started().getEffectiveDocumentsPath(), home.path());

    // Lasts to the end of the test, so the preferences can't be flushed to disk and the user has
    // to be told.
    const eFileFault fault(eFileOperation::Sync);
    manager.saveDocumentsPath(documents, eConfigLocation::DataDirectory, false);
    EXPECT_THAT(prompts.shown(), HasSubstr("could not be saved"));
}

TEST_F(DeviceManager, AVanishedDataDirectoryGivesWayToTheDocumentsFolder)
{
    ASSERT_TRUE(writePreference(preferences::kDocumentsPath, home.path("unplugged")));
    // The fallback is also written to the preferences, path and location both, so the next start
    // does not look for the vanished folder again.
    EXPECT_EQ(started().getDocumentsPath(), documents);
    EXPECT_THAT(prompts.shown(), testing::ContainsRegex("Default directory is used\nA restart"));
    EXPECT_EQ(readPreference(preferences::kDocumentsPath), documents);
    EXPECT_EQ(readIntPreference(preferences::kConfigLocation), 0);
}

TEST(TimedLog, StartsAfreshOnceAndGoesOnAfterALostLine)
{
    // The first append of a log object replaces the file of the run before; later ones add to it,
    // even after a failed one, whose line is dropped. Times are milliseconds since the log began,
    // padded to six places.
    const eTempHome home;
    const wxString path = home.path("log.txt");
    writeTestFile(path, "the last run");
    eFakeClock clock;
    eTimedLog log;
    log.append(path, "100%");
    clock.advance(std::chrono::milliseconds(1234));
    {
        const eFileFault fault(eFileOperation::Open);
        log.append(path, "lost");
    }
    log.append(path, "later");
    EXPECT_EQ(readTestFile(path), "     0: 100%, \n  1234: later, \n");
}
