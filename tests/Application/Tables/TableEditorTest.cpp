// Label: grid
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/CellText.h"
#include "Application/Tables/ClipboardGrid.h"
#include "Application/Tables/TableEditor.h"
#include "support/RecordingLink.h"
#include "support/RecordingPrompts.h"
#include "support/ShippedTables.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A table of halves, 6 by 4, in one of three storages, straight or transposed. Every cell starts at 50.
class TableEditor : public testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    // The orientation option is set before setTable, since the view takes its direction there. The
    // link receives a copy of the images, so matches() later tells whether each change to the map
    // was also uploaded. Lists of defaults are hexadecimal: the bins are 1000, 2000, 4000 and on,
    // and 10, 20, 40, 50. Both begin in the ratio 1:2:4, so interpolation gives the same numbers
    // in either orientation.
    TableEditor()
    {
        g_appConfig.loadOnYAxis = std::get<bool>(GetParam());
        defineModel(
            map, R"(<symbol name="unused" storage="word"/>)",
            R"(<symbol name="xs" bins="1" storage="word" width="6" max="9000" default="3E8 7D0 FA0 1388 1770 1B58"/>
                       <symbol name="ys" bins="1" storage="word" width="4" max="9000" default="A 14 28 32"/>
                       <symbol name="cells" width="6" height="4" xBins="xs" yBins="ys" divider="2" min="0" max="250"
                               default="100" unit="kPa" storage=")" +
                std::get<std::string>(GetParam()) + "\"/>");
        link.memory = map.copyImages();
        view.tableClass = "eTable3DWithLoad";
        view.setTable(*map.findTable("cells"));
    }
    // The configuration is global, so options changed by one test would otherwise reach the next.
    ~TableEditor() override { g_appConfig = {}; }

    // The first move sets the anchor and the second extends the selection from it, so the corners
    // may be given in any order.
    void select(eCell from, eCell to)
    {
        editor.selection().moveTo(from);
        editor.selection().moveTo(to, true);
    }

    void enter(eCell cell, const wxString& text)
    {
        select(cell, cell);
        editor.enterText(text);
    }

    // Reads the cells as the view shows them, column by column within each row, starting at the
    // lowest row.
    std::vector<float> values(const eCellRange& range) const
    {
        std::vector<float> found;
        range.forEach([&](int column, int row) { found.push_back(view.cellValue(column, row)); });
        return found;
    }

    // Needs at least one undo step, as it takes the index just below the count.
    wxString lastUndoName() const { return map.undoList.name(map.undoList.count() - 1); }

    // The order of the members matters: the view is built on the map and the editor on the view,
    // and they are destroyed in reverse.
    eRecordingLink link;
    eMemoryMap map{eModelRole::Live};
    eTable3DCfg view{map};
    eTableEditor editor{view};
};

// Three storages in two orientations make six runs of each test.
INSTANTIATE_TEST_SUITE_P(Storages, TableEditor,
                         testing::Combine(testing::Values("ubyte", "word", "u12"), testing::Bool()));

TEST_P(TableEditor, AppliesEveryEntryMode)
{
    // An operator may stand before or after the number, but not on both sides. The minus sign is
    // the exception: "10-" subtracts, while "-5" is a negative number, below the limit of 0 and
    // therefore refused. An expected 50 means that the entry changed nothing.
    const std::pair<const char*, float> cases[] = {
        {"10%", 5},      {"10+", 60}, {"10-", 40}, {"2*", 100},  {"4/", 12.5}, {"0/", 50},  {"1,5", 1.5}, {"-5", 50},
        {"999", 50},     {"", 50},    {"abc", 50}, {"nan", 50},  {"inf", 50},  {"*", 50},   {"1e99", 50}, {"mbl", 50},
        {"*1.05", 52.5}, {"%10", 5},  {"+10", 60}, {"/4", 12.5}, {"*2*", 50},  {"**2", 50}, {"+", 50},
    };
    for (const auto& [text, expected] : cases) {
        enter({2, 1}, "50");
        // Counted after the cell is set back to 50, because that entry can add an undo step of its
        // own.
        const int steps = map.undoList.count();
        editor.enterText(text);
        EXPECT_THAT(values({1, 1, 3, 1}), ElementsAre(50, expected, 50)) << text;
        EXPECT_EQ(map.undoList.count() - steps, expected == 50 ? 0 : 1) << text;
    }
    EXPECT_EQ(lastUndoName(), "Set value(s) in table cells");
    EXPECT_TRUE(link.matches(map));
}

TEST_P(TableEditor, TypesInImperialUnitsButStepsAndCopiesInMetric)
{
    g_appConfig.setOption(eOption::UsedUnits, 1);
    // 14.5 psi is 99.97 kPa, which the halves store as 100. The step then adds one raw unit, half
    // a kPa, whatever units are displayed, and 100.5 kPa shows as 14.6 psi.
    enter({0, 0}, "14.5");
    editor.modifySelection(1);
    EXPECT_EQ(view.cellValue(0, 0), 100.5);
    EXPECT_EQ(cellEntryText(view, {0, 0}), "14.6");
    EXPECT_EQ(formatClipboardGrid(view, {0, 0, 0, 0}), "100.5\t\r\n");
    EXPECT_FLOAT_EQ(view.colourValue(0, 0), 1);
}

TEST_P(TableEditor, ATypedValueBeyondTheLimitsIsRefusedNotBent)
{
    eRecordingPrompts prompts;
    // The raw maximum of 250 with a divider of 2 makes the limit 125, so 125.5 is the smallest
    // value that is too large.
    for (const char* text : {"500", "125.5", "99999999"}) {
        enter({0, 0}, text);
        EXPECT_EQ(view.cellValue(0, 0), 50) << text;
    }
    EXPECT_EQ(prompts.messages.size(), 3U);
    EXPECT_THAT(prompts.shown(), testing::HasSubstr("between 0 and 125"));
    EXPECT_THAT(link.tableUploads, IsEmpty());
    EXPECT_FALSE(map.undoList.canUndo());

    enter({0, 0}, "125");
    EXPECT_EQ(view.cellValue(0, 0), 125);
    // What is worked out from the cells, rather than typed, still stops at the limits.
    enter({0, 0}, "10+");
    EXPECT_EQ(view.cellValue(0, 0), 125);
    EXPECT_EQ(prompts.messages.size(), 3U);
}

TEST_P(TableEditor, UploadsOneSpanInTheTablesOwnOrder)
{
    // toTable turns table coordinates into those of the view, so both orientations change the same
    // stored cells.
    select(view.toTable(2, 1), view.toTable(3, 2));
    editor.modifySelection(-5);

    // Rows are six cells wide, so the span runs from cell 1*6+2 = 8 to cell 2*6+3 = 15. Those
    // eight cells take 8 bytes as ubyte, 16 as word and 12 when packed at 12 bits. The span also
    // carries the unselected cells between the two rows.
    const std::map<std::string, eByteRange> spans{{"ubyte", {8, 8}}, {"word", {16, 16}}, {"u12", {12, 12}}};
    eByteRange span = spans.at(std::get<std::string>(GetParam()));
    span.start += view.table->byteOffset;
    EXPECT_THAT(link.tableUploads, ElementsAre(span));
    EXPECT_EQ(view.table->getRawCell(3, 2), 95);
    EXPECT_EQ(view.minValue, 47.5);
    EXPECT_EQ(lastUndoName(), "Modify table cells");
    EXPECT_TRUE(link.matches(map));

    // A failure ends the connection, so it is not tried again; the cells keep the change.
    link.failingUploads = 1;
    editor.modifySelection(-5);
    EXPECT_THAT(link.tableUploads, ElementsAre(span, span));
    EXPECT_EQ(view.table->getRawCell(3, 2), 90);
}

TEST_P(TableEditor, RaisesTheCellsBeyondTheSelectionAlongTheSecondAxis)
{
    // This higher cell is entered while autoModifyUp is still off. It shows later that cells
    // already above the new value are not lowered.
    enter(view.toTable(2, 3), "90");
    editor.autoModifyUp = true;
    // The option alone must not turn the direction.
    g_appConfig.loadOnYAxis = !g_appConfig.loadOnYAxis;
    link.forgetRequests();
    enter(view.toTable(2, 1), "70");

    // Rows 1 and 2 rise to 140, the raw form of 70, while row 3 keeps its 180 and row 0, before
    // the selection, stays at 100.
    EXPECT_THAT(rawCells(*view.table), ElementsAre(100, 100, 100, 100, 100, 100, 100, 100, 140, 100, 100, 100, //
                                                   100, 100, 140, 100, 100, 100, 100, 100, 180, 100, 100, 100));
    EXPECT_THAT(link.tableUploads, ElementsAre(view.table->byteRange()));
}

TEST_P(TableEditor, AStepByASignIsTakenBackUntilAnythingElseHappens)
{
    select({1, 1}, {2, 1});
    const auto history = map.undoList.count();
    // Only the first entry, which does nothing, leaves the step open to be taken back. Forgetting
    // it, undoing it or changing another cell closes it, even when that change leaves no undo
    // step.
    const std::vector<std::function<void()>> between{
        [] {},
        [&] { editor.forgetSign(); },
        [&] { map.undoList.undo(); },
        [&] {
            eModelEdit edit(map, kWithoutUndo);
            map.findTable("cells")->setCell(5, 3, 7);
            edit.commit();
        },
    };
    for (std::size_t i = 0; i < between.size(); ++i) {
        SCOPED_TRACE(i);
        // Read again on each pass, because steps that could not be taken back leave the cells
        // changed.
        const std::vector<float> before = values(editor.selection().range());
        editor.stepBySign(-10, '-');
        between[i]();
        const std::optional<wxUniChar> sign = editor.takeBackSign();
        EXPECT_EQ(sign.has_value(), i == 0);
        if (i == 0) {
            EXPECT_EQ(*sign, '-');
            EXPECT_EQ(values(editor.selection().range()), before);
            EXPECT_EQ(map.undoList.count(), history);
        }
        EXPECT_TRUE(link.matches(map));
        // A sign can be taken back once; the second attempt finds nothing.
        EXPECT_FALSE(editor.takeBackSign());
    }
}

TEST_P(TableEditor, CopiesAValueToTheNeighbourButNotOffTheEdge)
{
    enter({0, 0}, "20");
    // There is no cell to the left of column 0, so this call changes nothing and the cursor stays.
    // The next call copies from the same cell and moves the cursor along.
    editor.copyValueToNeighbour({-1, 0}, false);
    editor.copyValueToNeighbour({1, 0}, false);
    EXPECT_THAT(values({0, 0, 2, 0}), ElementsAre(20, 20, 50));
    EXPECT_EQ(editor.selection().cursor(), (eCell{1, 0}));
    EXPECT_EQ(lastUndoName(), "Copy value in table cells");
    EXPECT_TRUE(link.matches(map));
}

TEST_P(TableEditor, InterpolatesOverTheBinValues)
{
    enter({0, 0}, "10");
    enter({2, 0}, "40");
    enter({0, 2}, "70");
    enter({2, 2}, "100");

    // Two columns have no cell between their edges, so there is nothing to fill across, and the
    // diagonal needs such cells both ways.
    select({0, 0}, {1, 2});
    EXPECT_FALSE(editor.canInterpolate(eInterpolation::Horizontal));
    EXPECT_FALSE(editor.canInterpolate(eInterpolation::Diagonal));
    select({0, 0}, {2, 2});
    editor.interpolate(eInterpolation::Horizontal);
    // The bins 1000, 2000 and 4000 put the middle column a third of the way along: between 10 and
    // 40 that is 20, not the 25 that counting cells would give.
    EXPECT_THAT(values({0, 0, 2, 2}), ElementsAre(10, 20, 40, 50, 50, 50, 70, 80, 100));
    // Vertical has to start from the entered corners again. Diagonal needs no undo, because it
    // works from the four corners and Vertical does not alter those.
    map.undoList.undo();
    editor.interpolate(eInterpolation::Vertical);
    EXPECT_THAT(values({0, 0, 2, 2}), ElementsAre(10, 50, 40, 30, 50, 60, 70, 50, 100));
    editor.interpolate(eInterpolation::Diagonal);
    EXPECT_THAT(values({0, 0, 2, 2}), ElementsAre(10, 20, 40, 30, 40, 60, 70, 80, 100));
    EXPECT_EQ(lastUndoName(), "Interpolate table cells");

    enter({1, 0}, "1");
    // With the first and last bin equal there is no distance to divide by, so the cell must keep
    // its 1.
    view.xBins->setCell(2, 0, view.xBins->getRawCell(0));
    select({0, 0}, {2, 2});
    editor.interpolate(eInterpolation::Diagonal);
    EXPECT_EQ(view.cellValue(1, 0), 1);
}

TEST_P(TableEditor, EqualizesFromTheTableAsItWas)
{
    enter({0, 0}, "110");
    select({0, 0}, {1, 0});
    editor.equalizeSelection();
    // 110 is 60 above its neighbours. It keeps half of that, giving 80, and a tenth reaches the
    // next cell, giving 56. Read from the already lowered 80, that tenth would give only 53.
    EXPECT_THAT(values({0, 0, 2, 0}), ElementsAre(80, 56, 50));
    EXPECT_EQ(lastUndoName(), "Equalize cells");
}

TEST_P(TableEditor, PastesWhatItCopiedAndSelectsTheBlock)
{
    enter({0, 1}, "1.5");
    enter({1, 0}, "120");
    const wxString text = formatClipboardGrid(view, {0, 0, 1, 1});
    // The text starts with the highest row, as displayed, so row 1 with its 1.5 comes before row
    // 0.
    EXPECT_EQ(text, "1.5\t50.0\t\r\n50.0\t120.0\t\r\n");

    select({3, 1}, {1, 3});
    editor.pasteCells(parseClipboardGrid(text));
    // Pasting starts at the highest row and lowest column of the selection, column 1 and row 3,
    // and goes down from there. The selection then shrinks to the block actually filled.
    EXPECT_EQ(editor.selection().range(), (eCellRange{1, 2, 2, 3}));
    EXPECT_EQ(values({1, 2, 2, 3}), values({0, 0, 1, 1}));
    EXPECT_EQ(lastUndoName(), "Paste cells cells");

    // In this corner only the 7 fits: 8 would lie past the last column and 9 below row 0.
    const eCell corner{view.columnCount() - 1, 0};
    select(corner, corner);
    editor.pasteCells(parseClipboardGrid("7\t8\n9\t10"));
    EXPECT_EQ(editor.selection().range(), eCellRange::of(corner));
    EXPECT_EQ(view.cellValue(corner.column, 0), 7);
    EXPECT_TRUE(link.matches(map));
}

TEST_P(TableEditor, PasteLeavesCellsWithoutANumberAlone)
{
    select({0, 1}, {0, 1});
    editor.pasteCells(parseClipboardGrid("nan\tword\r\n\r\ninf"));
    EXPECT_THAT(link.tableUploads, IsEmpty());
    EXPECT_FALSE(map.undoList.canUndo());

    // Cells that are blank or hold no plain number keep their value but still take up their
    // column. An empty line takes up no row, so 4 lands in the row directly below 1.5.
    editor.pasteCells(parseClipboardGrid("1,5\t\t 3 \t1,234.50\n\n4\n"));
    EXPECT_THAT(values({0, 0, 3, 1}), ElementsAre(4, 50, 50, 50, 1.5, 50, 3, 50));
}

TEST(ClipboardGrid, IgnoresWhatLiesBeyondThirtyTwo)
{
    wxString text;
    for (int i = 0; i < 40 * 40; ++i)
        text << i << (i % 40 == 39 ? "\n" : "\t");
    const eClipboardGrid grid = parseClipboardGrid(text);
    EXPECT_EQ(grid.rows(), 32);
    EXPECT_EQ(grid.columns(), 32);
    // The numbers run 40 to a row, so the last one kept is 1271. Columns past the limit are
    // dropped, not wrapped into the next row.
    EXPECT_EQ(grid.lines.back().back(), 31 * 40 + 31);
}

TEST(TableOddities, ALoneCellWithoutBinsAndFinerThanItShows)
{
    eMemoryMap map;
    defineModel(map, "", R"(<symbol name="one" storage="word" max="65535" divider="1000" prec="1" default="12345"/>)");
    eTable3DCfg view(map);
    view.setTable(*map.findTable("one"));
    eTableEditor editor(view);

    editor.equalizeSelection();
    // The raw 12345 is 12.345 but is copied as 12.3. Pasting that unchanged text must not round
    // the cell.
    editor.pasteCells(parseClipboardGrid(formatClipboardGrid(view, view.allCells())));
    EXPECT_EQ(view.table->getRawCell(0), 12345);
    EXPECT_EQ(view.xCursorPosition(), eTable3DCfg::kNoPosition);
    // A single cell has no spread between its lowest and highest value, so the range is widened to
    // 1.
    EXPECT_FLOAT_EQ(view.maxValue, view.minValue + 1);
}

} // namespace
