// Label: model
#include "Application/Parameters/ProjectData.h"
#include "Application/Parameters/ProjectTableReader.h"
#include "Application/Parameters/ResampleGrid.h"
#include "Common/Texts.h"
#include "support/RecordingPrompts.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A negative cell is written as sign and magnitude, -101 as -65, since %X alone would print its
// two's complement.
std::string hex(const std::vector<int>& cells)
{
    wxString text;
    for (const int cell : cells)
        text += wxString::Format("%s%X ", cell < 0 ? "-" : "", std::abs(cell));
    return text.utf8_string();
}

std::vector<int> counting(int count, int first = 0)
{
    std::vector<int> cells(count);
    std::iota(cells.begin(), cells.end(), first);
    return cells;
}

std::string axis(const std::string& name, const std::vector<int>& bins, const std::string& more = {})
{
    return "<symbol name='" + name + "' storage='sword' bins='1' width='" + std::to_string(bins.size()) +
           "' default='" + hex(bins) + "' " + more + "/>";
}

class ProjectTableReader : public testing::Test {
protected:
    // Width and height are given apart from the cells, so that a test can pass a mismatch. The
    // document is a temporary that is gone after the call, so what finish() needs later must be
    // held by the reader itself.
    bool read(const std::string& name, int width, int height, const std::vector<int>& cells)
    {
        return reader.readProjectTable(*parseTestXml("<symbol name='" + name + "' width='" + std::to_string(width) +
                                                     "' height='" + std::to_string(height) + "' data='" + hex(cells) +
                                                     "'/>")
                                            .GetRoot());
    }

    std::vector<int> cellsOf(const char* name) const { return rawCells(*map.findTable(name)); }

    eMemoryMap map;
    eProjectTableReader reader{map};
};

TEST(ResampleGrid, InterpolatesInsideAndStaysLevelOutside)
{
    eResampleGrid grid{.xBins = {0, 10, 30}, .yBins = {100, 200}, .xCount = 3, .yCount = 2};
    grid.cells[0] = {0, 100};
    grid.cells[1] = {10, 110};
    grid.cells[2] = {50, 150};
    EXPECT_FLOAT_EQ(grid.valueAt(-5, 0), 0);
    EXPECT_FLOAT_EQ(grid.valueAt(10, 100), 10);
    // cells is indexed by x, then y. 20 is halfway between the bins 10 and 30, which gives 30 at y
    // 100 and 130 at y 200; 125 is a quarter of the way up, so 30 + 25 = 55. Outside the bins the
    // edge value holds.
    EXPECT_FLOAT_EQ(grid.valueAt(20, 125), 55);
    EXPECT_FLOAT_EQ(grid.valueAt(99, 999), 150);
    EXPECT_EQ(eResampleGrid{}.valueAt(1, 1), 0);
}

TEST_F(ProjectTableReader, AnAxisIsStretchedOrContinued)
{
    defineModel(map, "",
                axis("stretched", counting(5)) + axis("single", {0}) +
                    axis("continued", counting(5), "reinterpolationType='1'"));
    for (const char* name : {"stretched", "single", "continued"})
        EXPECT_TRUE(read(name, 3, 1, {-101, 0, 7000}));
    // Five bins over three values fall on positions 0, 0.5, 1, 1.5 and 2; the second is -50.5, cut
    // to -50. A single bin takes the first value. With type 1 the values are kept and the axis
    // goes on in steps of 1.
    EXPECT_THAT(cellsOf("stretched"), ElementsAre(-101, -50, 0, 3500, 7000));
    EXPECT_THAT(cellsOf("single"), ElementsAre(-101));
    EXPECT_THAT(cellsOf("continued"), ElementsAre(-101, 0, 7000, 7001, 7002));
}

TEST_F(ProjectTableReader, ASurfaceFollowsTheProjectsAxesEvenWhenTheyComeLater)
{
    defineModel(map, "",
                axis("x", counting(3)) + axis("y", counting(3)) +
                    "<symbol name='t' storage='word' width='3' height='3' xBins='x' yBins='y'/>");
    // The table has to wait for finish(), because its axes are read after it. x becomes 0, 32, 64
    // and y 1000, 1500, 2000, so the middle cell is the mean of the four corners, 250.
    read("t", 2, 2, {100, 200, 300, 400});
    read("x", 2, 1, {0, 64});
    read("y", 2, 1, {1000, 2000});
    EXPECT_THAT(reader.finish(), IsEmpty());
    EXPECT_THAT(cellsOf("t"), ElementsAre(100, 150, 200, 200, 250, 300, 300, 350, 400));
}

TEST_F(ProjectTableReader, RowsKeepTheProjectsWidthWhenTheAxisIsShorter)
{
    defineModel(map, "",
                axis("x", {0, 10}) + axis("y", {0, 10, 20}) +
                    "<symbol name='t' storage='word' width='2' height='2' xBins='x' yBins='y'/>");
    read("t", 3, 3, {12, 11, 900, 22, 21, 900, 32, 31, 900});
    EXPECT_THAT(reader.finish(), IsEmpty());
    // No axis came from the project, so the model's are used. Rows must still be taken three cells
    // long: in rows of two, the 900 would open the second one. The third column has no bin and
    // drops out.
    EXPECT_THAT(cellsOf("t"), ElementsAre(12, 11, 22, 21));
}

TEST_F(ProjectTableReader, ATableThatCannotBeUsedKeepsItsValuesAndIsWarnedAbout)
{
    defineModel(map, "",
                axis("x", {1, 2}) + "<symbol name='t' storage='word' width='2' xBins='x' default='5'/>" +
                    "<symbol name='noAxis' storage='word' width='2' default='5'/>");
    const eImageCopy before = map.copyImages();
    // Refused in turn are two cells for three, 65 columns, 33 * 32 = 1056 cells, negative sizes,
    // an axis of 33, an unknown name and text that is no number.
    EXPECT_FALSE(read("t", 3, 1, {1, 2}));
    EXPECT_FALSE(read("t", 65, 1, counting(65)));
    EXPECT_FALSE(read("t", 33, 32, counting(1056)));
    EXPECT_FALSE(read("t", -1, -1, {1}));
    EXPECT_FALSE(read("x", 33, 1, counting(33)));
    EXPECT_FALSE(read("absent", 1, 1, {1}));
    EXPECT_FALSE(reader.readProjectTable(*parseTestXml("<symbol name='x' width='2' data='1 zz'/>").GetRoot()));
    // Reading succeeds, and finish() finds that three values cannot be fitted to two without an
    // axis. This adds the eighth warning to those of the seven refusals.
    EXPECT_TRUE(read("noAxis", 3, 1, {1, 2, 3}));

    const std::vector<wxString> warnings = reader.finish();
    ASSERT_EQ(warnings.size(), 8U);
    EXPECT_EQ(warnings.back(),
              "Cannot load table noAxis because of dimensions mismatch. Default values will be used \n");
    EXPECT_EQ(map.copyImages(), before);
}

TEST_F(ProjectTableReader, OnlyTheOldShapeOfTheLambdaTableIsThinnedOut)
{
    const auto define = [this](int fuelingType) {
        defineModel(map, "<symbol name='fuelingType' storage='ubyte' default='" + std::to_string(fuelingType) + "'/>",
                    axis("mapBins", counting(16, 20)) + axis("tpsBins", counting(16, 50)) +
                        axis("rpmBins", counting(20, 1000)) + axis("mapBinsL8", counting(8)) +
                        axis("tpsBinsL8", counting(8)) + axis("rpmBins10", counting(10)) +
                        "<symbol name='lambdaTable' storage='word' width='8' height='10' xBins='mapBinsL8' "
                        "yBins='rpmBins10'/>");
    };
    for (const int fuelingType : {0, 1}) {
        define(fuelingType);
        // The old table ends up in lambdaTable with every second row and column. The last bins
        // become 20 + 14 = 34 or 50 + 14 = 64, and 1000 + 18 = 1018; the fueling type decides
        // which of the two load axes is filled, and the other keeps its 7. Cell (7, 9) comes from
        // column 14 of row 18: 18 * 16 + 14 = 302.
        read("afrTable", 16, 20, counting(320));
        EXPECT_THAT(reader.finish(), IsEmpty());
        EXPECT_EQ(cellsOf("mapBinsL8").back(), fuelingType == 0 ? 34 : 7);
        EXPECT_EQ(cellsOf("tpsBinsL8").back(), fuelingType == 0 ? 7 : 64);
        EXPECT_EQ(cellsOf("rpmBins10").back(), 1018);
        EXPECT_EQ(map.findTable("lambdaTable")->getRawCell(7, 9), 32 * 9 + 2 * 7);
    }

    define(0);
    // A table of 4 by 4 is not thinned out: cell (1, 2) is still 2 * 4 + 1 = 9, and the axis keeps
    // its bins.
    read("lambdaTable", 4, 4, counting(16));
    EXPECT_THAT(reader.finish(), IsEmpty());
    EXPECT_EQ(cellsOf("rpmBins10"), counting(10));
    EXPECT_EQ(map.findTable("lambdaTable")->getRawCell(1, 2), 9);
}

TEST_F(ProjectTableReader, TheOldIdleCurveBecomesEveryRowOfTheSurface)
{
    defineModel(map, "",
                axis("cltBins", {0, 20, 40, 60}) + axis("cltBins8", {0, 0}) + axis("idleTargetBins", {800, 900}) +
                    "<symbol name='idleDCREF' storage='ubyte' width='2' height='2'/>");
    read("idleDCREF", 4, 1, {80, 60, 40, 30});
    EXPECT_THAT(reader.finish(), IsEmpty());
    // The new bins are the means of neighbouring pairs, (0 + 20) / 2 and (40 + 60) / 2; the old
    // curve has 70 and 35 there.
    EXPECT_THAT(cellsOf("cltBins8"), ElementsAre(10, 50));
    EXPECT_THAT(cellsOf("idleDCREF"), ElementsAre(70, 35, 70, 35));
}

TEST(ProjectData, UserNamesReplaceTheModelsAndMoveToTheCurrentLayout)
{
    eMemoryMap map;
    const wxXmlDocument project = parseTestXml(
        "<project><userNames><userName id='36' name='Horn'/><userName id='x' name='Lost'/></userNames></project>");
    // A name moves up by four slots when the project is older than 3026 and the version in use is
    // not. The id that is no number is passed over, and the stale name in slot 0 must go.
    for (const auto& [projectVersion, versionInUse, slot] :
         {std::tuple{3025, 3026, 40}, {3026, 3026, 36}, {3025, 3025, 36}}) {
        map.userNames.setUserName(0, "Stale");
        map.projectVersion = projectVersion;
        readProjectUserNames(map, *project.GetRoot(), versionInUse);
        for (int i = 0; i < eUserNames::kSlotCount; ++i)
            EXPECT_EQ(map.userNames.getUserName(i), i == slot ? "Horn" : "");
    }
    // A project without names empties the model's as well.
    readProjectUserNames(map, *parseTestXml("<project/>").GetRoot(), 3073);
    EXPECT_THAT(map.userNames.block, testing::Each(0));
}

TEST(ProjectData, TheTriggerWarningComesOnlyAcrossTheFix)
{
    for (const auto& [project, firmware, type, warns] : {std::tuple{2123, 2124, 30, true},
                                                         {2123, 2123, 30, false},
                                                         {2124, 2124, 30, false},
                                                         {2123, 2124, 29, false}}) {
        const eRecordingPrompts prompts;
        eMemoryMap map;
        defineModel(map, "<symbol name='primTrigerType' storage='ubyte'/>", "", firmware);
        map.setVariableValue("primTrigerType", type);
        // The expected text holds the notice once, so a warning for numTeeth too would show up as
        // a second copy.
        warnTriggerTypeChange(map, project, "numTeeth");
        warnTriggerTypeChange(map, project, "primTrigerType");
        EXPECT_EQ(prompts.shown(), warns ? getText(eText::CamDecoderFixNotice).utf8_string() + '\n' : "");
    }
}

} // namespace
