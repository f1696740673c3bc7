// Label: foundation
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Xml.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Checks that the application settings survive a save and a load, and that bad values, damaged
// files and failed writes cost as little as possible. A test writes XML text to the settings path
// or saves a config, loads it, and looks at the fields, the file and the messages collected by
// prompts. Key bindings and the documents folder live in the globals g_keyMap and g_deviceManager,
// not in the config, so the fixture resets them to keep one test from affecting the next.
class AppConfig : public testing::Test {
protected:
    AppConfig() { g_deviceManager = {}; }
    ~AppConfig() override
    {
        g_keyMap.setDefaults();
        g_deviceManager = {};
    }

    void loadText(const std::string& text)
    {
        writeTestFile(path(), text);
        config.load();
    }

    // The made-up root name shows that loading does not depend on what the root element is called.
    void loadElements(const std::string& elements) { loadText("<AnyRoot>" + elements + "</AnyRoot>"); }

    static wxString folder() { return g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder(); }
    // Worked out afresh on each call, so it follows g_deviceManager when a test changes the
    // documents folder.
    static wxString path() { return folder() + "config.xml"; }

    eTempHome home;
    eRecordingPrompts prompts;
    eAppConfig config;
};

TEST_F(AppConfig, AFirstStartHasTheDefaultsAndNoMessage)
{
    config.load();
    EXPECT_TRUE(config.darkModeActive);
    EXPECT_FALSE(config.darkModeNoticePending);
    EXPECT_EQ(config.getOption(eOption::ConditionalLoggingMaxRpm), 15000);
    EXPECT_THAT(config.quickTuneChannels, testing::Each(-1));
    EXPECT_EQ(prompts.shown(), "");

    // An id that belongs to no option is ignored when set and reads as 0.
    config.setOption(eOption{38}, 5);
    EXPECT_EQ(config.getOption(eOption{38}), 0);
}

TEST_F(AppConfig, EverythingSurvivesASaveAndALoad)
{
    config.buildColourScheme(eColourScheme{7});
    config.isDarkMode = config.squareTables = config.helpPanelShow = config.onlyTableOnOpen = false;
    config.loadOnYAxis = config.windowsSnap = config.panelAutohide = config.displayAFRGauge = true;
    config.language = config.tablesApperance = config.tablesDefaultSize = 1;
    config.panelSize = 333;
    config.helpPanelWidth = 444;
    // Moves each option off its present value, so one that was not saved or loaded would show up
    // as its default in the second file.
    for (const eAppOption& option : config.options())
        config.setOption(option.id, option.value + 1);
    // The name mixes a non-ASCII letter with characters that XML must escape, and the empty
    // channel in the middle has to keep its place.
    config.addUserLogPreset({wxString::FromUTF8("Ciśnienie <\"&>"), {"RPM", "", "MAP"}});
    config.quickTuneGridWidth = 4;
    config.quickTuneGridHeight = 5;
    config.quickTuneChannels.back() = 57;
    g_keyMap.setBinding("Toggle log", {'P', true, false, true});
    // A binding for a command this program doesn't know must be carried through rather than
    // dropped.
    g_keyMap.setBinding("From a newer version", {'N', false, true, false});
    config.save();
    const std::string saved = readTestFile(path());
    const std::vector<eKeyBinding> bindings = g_keyMap.bindings();

    // The key map is shared, so without this reset the loaded config would find the old bindings
    // still in place and the check below would prove nothing.
    g_keyMap.setDefaults();
    eAppConfig loaded;
    loaded.load();
    loaded.save();

    // Comparing the whole text of the two saves covers the settings that have no check of their
    // own here.
    EXPECT_EQ(readTestFile(path()), saved);
    EXPECT_EQ(loaded.userLogPresets, config.userLogPresets);
    EXPECT_EQ(loaded.quickTuneChannels, config.quickTuneChannels);
    EXPECT_EQ(loaded.getColourScheme(), eColourScheme{7});
    EXPECT_EQ(loaded.getGradientColour(0), (eColour{0, 2, 253}));
    EXPECT_FALSE(loaded.darkModeActive);
    EXPECT_FALSE(loaded.darkModeNoticePending);
    EXPECT_EQ(g_keyMap.bindings(), bindings);
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(AppConfig, TheFileKeepsItsLayoutAndSpelling)
{
    config.addUserLogPreset({"Boost", {"MAP"}});
    config.save();
    wxXmlDocument document;
    ASSERT_TRUE(loadXmlFile(document, path()));
    const wxXmlNode* root = document.GetRoot();

    std::vector<wxString> keys;
    for (const wxXmlNode* element : xmlChildren(root, "config"))
        keys.push_back(element->GetAttributes()->GetName());
    // The file holds 14 plain settings, then 43 options, then the key bindings, each named by its
    // first attribute. The count is asserted first because the indexes below rely on it.
    ASSERT_EQ(keys.size(), 14 + 43 + g_keyMap.bindings().size());
    EXPECT_EQ(keys[0], "colorScheme");
    // The odd spellings here and in displaySystemTIme are the names used in the file, so
    // correcting them would make existing files lose those settings.
    EXPECT_EQ(keys[8], "tablesApperance");
    EXPECT_EQ(keys[14 + 6], "displaySystemTIme");
    EXPECT_EQ(keys[14 + 42], "availableStrategyEP");
    EXPECT_THAT(readTestFile(path()),
                HasSubstr(R"(<config name="Select all cells" key="65" isCtrl="1" isAlt="0" isShift="0"/>)"));
    // The one-channel preset is padded to 16 symbols; the quick tune list is written with all 25
    // channels.
    EXPECT_EQ(countXmlChildren(findXmlChild(findXmlChild(root, "userLogPresets"), "preset"), "symbol"), 16);
    EXPECT_EQ(countXmlChildren(findXmlChild(root, "userQuickTuneSettings"), "channel"), 25);
}

TEST_F(AppConfig, UnreadableValuesAreIgnored)
{
    // Covers trailing letters, an empty value, a number too big for 32 bits, an unknown name, a
    // binding without a key and a setting in the wrong element. usedUnits comes last in the same
    // element, so its being read shows that the bad values don't stop the rest.
    loadElements(R"(<config panelSize="2x" squareTables="" realTimeKpower="99999999999" unknown="1" usedUnits="2"/>
                    <config name="Toggle log"/><other windowsSnap="1"/>)");
    EXPECT_EQ(config.panelSize, 180);
    EXPECT_TRUE(config.squareTables);
    EXPECT_FALSE(config.windowsSnap);
    EXPECT_EQ(config.getOption(eOption::RealTimeKpower), 50);
    EXPECT_TRUE(config.isImperialUnits());
    EXPECT_EQ(g_keyMap.bindings(), eKeyMap().bindings());
    // The file exists but says nothing of dark mode, and that makes the notice due; a first start
    // without a file leaves it off.
    EXPECT_TRUE(config.darkModeNoticePending);
}

TEST_F(AppConfig, SizesAndIndexesAreBroughtIntoRange)
{
    loadElements(R"(<config language="-1" uiLanguage="9" helpLanguage="-3" panelSize="99999" helpPanelWidth="-4"/>
                    <userQuickTuneSettings><gridSize w="0" h="64"/>
                      <channel guid="57"/><channel/><channel id="4"/><channel guid="70000"/><channel guid="-2"/>
                    </userQuickTuneSettings>)");
    EXPECT_EQ(config.language, 0);
    EXPECT_EQ(config.getOption(eOption::UiLanguage), 0);
    EXPECT_EQ(config.getOption(eOption::HelpLanguage), 0);
    EXPECT_EQ(config.panelSize, 600);
    EXPECT_GT(config.helpPanelWidth, 30);
    EXPECT_EQ(config.quickTuneGridWidth, 3);
    EXPECT_EQ(config.quickTuneGridHeight, 5);
    // A channel with a missing, misnamed or out-of-range guid becomes -1 but keeps its place, so
    // the channels after it don't shift.
    EXPECT_THAT(std::span(config.quickTuneChannels).first(5), testing::ElementsAre(57, -1, -1, -1, -1));
}

TEST_F(AppConfig, SurplusEntriesAndRepeatedPresetsAreDropped)
{
    std::string symbols;
    std::string channels;
    for (int i = 0; i < 40; ++i) {
        symbols += "<symbol name='s" + std::to_string(i) + "'/>";
        channels += "<channel guid='" + std::to_string(i) + "'/>";
    }
    loadElements("<userLogPresets><preset name='A'>" + symbols + "</preset><preset name='A'/><preset name='a'/>" +
                 "</userLogPresets><userQuickTuneSettings>" + channels + "</userQuickTuneSettings>");
    // The second preset A is dropped and the first keeps its channels, while the lower-case a
    // counts as a different name.
    ASSERT_EQ(config.userLogPresets.size(), 2U);
    EXPECT_EQ(config.userLogPresets[0].channels.back(), "s15");
    EXPECT_EQ(config.quickTuneChannels.back(), 24);
}

TEST_F(AppConfig, ADamagedFileIsReportedAndKept)
{
    const std::string damaged = "<Configuration><config panelSize='300'/><con";
    loadText(damaged);
    // The panelSize of 300 stands before the break, yet it isn't applied: a damaged file is
    // refused as a whole.
    EXPECT_EQ(config.panelSize, 180);
    EXPECT_THAT(prompts.shown(), HasSubstr("config.xml.damaged"));

    config.save();
    EXPECT_EQ(readTestFile(path() + ".damaged"), damaged);
    EXPECT_THAT(readTestFile(path()), HasSubstr("</Configuration>"));
}

TEST_F(AppConfig, ALongAttributeIsReadAndAFileFarBiggerThanAnySettingsIsRefusedAndKept)
{
    const auto withValue = [](std::size_t size) {
        return "<Configuration><config panelSize='300' note='" + std::string(size, 'n') + "'/></Configuration>";
    };
    // The value alone is as long as the limit, so the file with its tags is over it. Half of that
    // is still a very long attribute and must load.
    loadText(withValue(kMaxSettingsXmlSize));
    EXPECT_EQ(config.panelSize, 180);
    EXPECT_THAT(prompts.shown(), HasSubstr("too big"));
    EXPECT_THAT(prompts.shown(), HasSubstr("config.xml.damaged"));

    loadText(withValue(kMaxSettingsXmlSize / 2));
    EXPECT_EQ(config.panelSize, 300);
}

TEST_F(AppConfig, ADamagedFileThatCouldNotBeMovedIsNotOverwritten)
{
    // The inner block confines the rename fault to the load. The save afterwards must still get
    // the damaged file out of the way before it writes a new one.
    writeTestFile(path(), "<broken");
    {
        const eFileFault fault(eFileOperation::Rename);
        config.load();
    }
    config.save();
    EXPECT_EQ(readTestFile(path() + ".damaged"), "<broken");
}

TEST_F(AppConfig, EveryFailedWriteIsReportedAndLeavesAWholeFile)
{
    g_deviceManager.saveDocumentsPath(home.path(), eConfigLocation::DataDirectory, false);
    config.save();
    // Makes the new file differ from the one saved just before, so an old whole file can be told
    // from a new one.
    config.panelSize = 222;
    expectSafeSave(path(), [&] {
        // Success is judged by the absence of messages, so those of an earlier attempt must be
        // cleared first.
        prompts.messages.clear();
        config.save();
        return prompts.messages.empty();
    });
}

} // namespace
