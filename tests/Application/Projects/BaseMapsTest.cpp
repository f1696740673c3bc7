// Label: projects
#include "Application/Checks/ConfigChecks.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Projects/BaseMaps.h"
#include "Application/Projects/ProjectFile.h"
#include "Common/Xml.h"
#include "support/ConnectedEcu.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_view_literals;

// Checks how base maps are found in a folder and that the shipped ones work on a simulated engine.
// Each shipped map is opened into the global memory map, compared with its own file, checked
// variable by variable, uploaded to the simulator and driven at idle and at full pedal. logged()
// reads a channel from the newest stored frame, so it needs a run before it, and the channel has
// to exist in the log map.
float logged(std::string_view channel)
{
    return g_logMap.findEntry(channel)->getFloatValue(g_frameStore.newest());
}

TEST(BaseMaps, AFolderGivesItsProjectsByNameWithTheirDescriptions)
{
    const eTempHome home;
    EXPECT_TRUE(findBaseMaps(home.path("missing")).empty());
    // Extensions match in any case, while the backup, the hidden file and the file inside a folder
    // are left out. Numbers in names sort by value, so "B 9" precedes "b 10".
    for (const char* name :
         {"c.qyx3", "b 10.QYXG3", "B 9.qyxg3", "a.qyxg3", "a.qyxg3.bak", ".hidden.qyx3", "d.qyx3/e.qyx3"})
        writeTestFile(home.path("maps/") + name, "");
    writeTestFile(home.path("maps/a.txt"), "one\r\n\r\ntw\xC3\xB6\r\n");
    // UTF-16 with a byte order mark. The sv suffix keeps the zero bytes, at which a plain literal
    // would end.
    writeTestFile(home.path("maps/b 10.txt"), "\xFF\xFEh\0i\0"sv);
    // A lone E9 byte is not valid UTF-8 and has to come out as é.
    writeTestFile(home.path("maps/c.txt"), "caf\xE9");

    std::vector<std::string> lines;
    for (const eBaseMap& map : findBaseMaps(home.path("maps")))
        lines.push_back((map.fileName + '=' + map.description).utf8_string());
    EXPECT_THAT(lines, testing::ElementsAre("a.qyxg3=one\n\ntwö", "B 9.qyxg3=No description file found.",
                                            "b 10.QYXG3=hi", "c.qyx3=café"));
}

// Expects the project at this path to be open in the global map already. It reads the file a
// second time and looks up each name, which must exist because the result is dereferenced.
void expectEveryValueWasTaken(const wxString& path)
{
    wxXmlDocument document;
    ASSERT_TRUE(readProjectDocument(path, document));
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "variables"))) {
        const eMemoryMapEntry& variable = *g_memoryMap.findVariable(symbol->GetAttribute("name"));
        EXPECT_EQ(variable.getValue(), getXmlAttributeInt(symbol, "value", 0)) << variable.name;
    }
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "tables"))) {
        const eMemoryMapTblEntry& table = *g_memoryMap.findTable(symbol->GetAttribute("name"));
        EXPECT_EQ(rawCells(table), parseHexCells(symbol->GetAttribute("data"))) << table.name;
    }
}

TEST(BaseMaps, TheShippedOnesPassEveryCheckAndRunOnTheSimulator)
{
    for (const bool isFernlow : {false, true}) {
        eConnectedEcu ecu({.isFernlow = isFernlow});
        const std::vector<eBaseMap> maps = findBaseMaps(shippedBaseMapsFolder());
        EXPECT_GE(maps.size(), 2U);
        for (const eBaseMap& map : maps) {
            SCOPED_TRACE(map.path);
            EXPECT_TRUE(map.description.Contains("Before the first start"));
            ASSERT_TRUE(openProject(g_memoryMap, map.path));
            expectEveryValueWasTaken(map.path);
            for (const eMemoryMapEntry& variable : g_memoryMap.variables)
                EXPECT_EQ(checkVariable(g_memoryMap, variable).value_or(""), "");

            ASSERT_TRUE(g_communication.uploadProject());
            ecu->driver.pedal = 0;
            // Ten seconds give the engine time to settle at idle before the newest frame is
            // judged.
            ecu.run(10 * eLogFrame::kPerSecond);
            EXPECT_NEAR(logged(channels::RPM), logged(channels::idleTarget), 50);
            EXPECT_NEAR(logged(channels::wboLambda), logged(channels::lambdaTarget), 0.05);
            ecu->driver.pedal = 100;
            ecu.run(10 * eLogFrame::kPerSecond);
            EXPECT_GT(logged(channels::RPM), 6000);
            EXPECT_NEAR(logged(channels::wboLambda), logged(channels::lambdaTarget), 0.05);
        }
        // Checked after all maps of a model, so a prompt raised by any of them fails here.
        EXPECT_EQ(ecu.prompts.shown(), "");
    }
}

} // namespace
