// Label: exports
#include "Application/Definitions/LogMap.h"
#include "Core/Exports/CSource.h"
#include "Core/Exports/LogMapExport.h"
#include "Core/Exports/MemoryMapExport.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <wx/filefn.h>

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// Runs the exports on a small model and compares the files they write with expected texts, whole
// or in part. The fixture loads a memory map and a log map before a test, generate() passes both
// through one shared run, and textOf() reads a file back from where that run put it, so generate()
// must come first. The spelling of macro names is checked separately, without the fixture.
class ExportTexts : public testing::Test {
protected:
    void SetUp() override
    {
        const eStatus model = map.parseXMLFile(fixturePath("exports/project.xml"), 3073);
        const eStatus log = logMap.parseXMLFile(fixturePath("exports/log.xml"));
        // Both files are parsed before this check, so one message carries both reasons. A fatal
        // failure here makes googletest skip the test body.
        ASSERT_TRUE(model && log) << model.reason() << log.reason();
    }

    void generate()
    {
        buildCMemoryMap(map, run);
        buildCMemoryMap(logMap, run);
        exportLanguageData(run);
    }

    std::string textOf(eExportFolder folder, const wxString& name) { return readTestFile(run.pathOf(folder, name)); }

    eTempHome home;
    // Built from home.path(), so home must stay declared above it: members are initialised in
    // order of declaration.
    eExportRun run{home.path()};
    eMemoryMap map;
    eLogMap logMap;
};

} // namespace

TEST(CMacroName, FollowsTheFirmwaresSpelling)
{
    // The rows show a plus sign spelled out, " - " shrunk to one underscore, the leading digit of
    // "2nd" turned into an underscore, "$G21" left out, and _BM added for a bit mask.
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"triggerType", "Crank sensor", false, "TRIGGER_TYPE_CRANK_SENSOR"},
        {"mode", "a+b", false, "MODE_A_PLUS_B"},
        {"p", "ZA", false, "P_Z_A"},
        {"cel", "MAP - low", true, "CEL_MAP_LOW_BM"},
        {"2nd", "Aux 1 $G21", true, "_ND_AUX_1"},
    };
    for (const auto& [prefix, label, bitMask, name] : cases)
        EXPECT_EQ(makeCMacroName(prefix, label, bitMask), name);
}

TEST_F(ExportTexts, ASmallDefinitionGivesTheExpectedFiles)
{
    generate();
    ASSERT_TRUE(run.status());
    const std::pair<eExportFolder, const char*> files[] = {
        {eExportFolder::FirmwareInclude, "variablesStructs.h"}, {eExportFolder::FirmwareInclude, "tablesStructs.h"},
        {eExportFolder::FirmwareInclude, "logStructure.h"},     {eExportFolder::FirmwareInclude, "btDataStructure.h"},
        {eExportFolder::FirmwareSource, "canLogMapData.c"},     {eExportFolder::HelpSources, "logChannels.txt"},
        {eExportFolder::Documents, "eVornChannels.ts"},
    };
    for (const auto& [folder, name] : files)
        EXPECT_EQ(textOf(folder, name), readTestFile(fixturePath("exports/") + name + ".expected")) << name;

    EXPECT_EQ(textOf(eExportFolder::FirmwareInclude, "languageData.cvs"), "English text \n");
    EXPECT_EQ(textOf(eExportFolder::ReleaseFernlow, "postbuild.bat"), "buildFirmware.bat 3_073 3073 \n\r");
    EXPECT_THAT(
        textOf(eExportFolder::ReleaseCombined, "buildV3Firmware.bat"),
        HasSubstr("\ncopy /b \"..\\Release Glorn\\qyxGlorn_3_073.bin\" + \"..\\Release Fernlow\\qyx_3_073.bin\" "
                  "qyxV3_3_073.bin \nif [%1]==[-nopause]"));
    // The quoted values match 65536 divided by the position and rounded up: 65536 / 3 gives 21846,
    // and 253 to 255 give 260, 259 and 258. Position 1 holds 65535, the largest 16-bit value.
    EXPECT_THAT(textOf(eExportFolder::FirmwareInclude, "fastBinDiv.c"),
                testing::AllOf(HasSubstr("{\n0, 65535, 32768, 21846, "), EndsWith("260, 259, 258};")));
    EXPECT_THAT(textOf(eExportFolder::LoggerInclude, "btDataStructureV3.h"),
                HasSubstr("btDataV3_2[20] = {\n {8192/*2*/, 251/*processSwitchesDummy*/},"));
    EXPECT_THAT(textOf(eExportFolder::Documents, "gattFile.h"),
                testing::AllOf(HasSubstr("{1, 1,\"BLE signal \"},"), EndsWith("{1, 0,\"\"},\n};\n")));
}

TEST_F(ExportTexts, EveryFileThatFailsIsNamedAndTheOthersAreWritten)
{
    // RemoveLast drops the closing separator, so a plain file takes the folder's name and nothing
    // can be written below it. This has to happen before generate().
    writeTestFile(run.pathOf(eExportFolder::ReleaseGlorn, "").RemoveLast(), "a file where the folder should be");
    logMap.channels.back().byteOffset = 512;
    generate();

    const std::string reason = run.status().reason().utf8_string();
    EXPECT_THAT(reason, HasSubstr("postbuild.bat: "));
    EXPECT_THAT(reason, HasSubstr("canLogMapData.c: Channel 'cel' lies at byte 512"));
    EXPECT_FALSE(wxFileExists(run.pathOf(eExportFolder::ReleaseCombined, "buildV3Firmware.bat")));
    EXPECT_FALSE(wxFileExists(run.pathOf(eExportFolder::FirmwareSource, "canLogMapData.c")));
    // The bad channel stops only the file that needs its offset; another file made from the same
    // log map still has content.
    EXPECT_THAT(textOf(eExportFolder::FirmwareInclude, "logStructure.h"), Not(""));
}
