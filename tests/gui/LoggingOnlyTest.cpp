// Label: link
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/Theme.h"
#include "support/TestModel.h"
#include "support/gui/VariablesFixture.h"

namespace {

using enum eAnswer;
using testing::HasSubstr;
using testing::Not;

constexpr int kInjectorsSize = 440;

// The windows that edit the tune, while the ECU on the line only logs.
class LoggingOnly : public eVariablesFixture {
protected:
    static int injectorsSize() { return g_memoryMap.getVariableValue(vars::injectorsSize); }
    static std::vector<int> veCells() { return rawCells(*g_memoryMap.findTable(tables::veTable)); }

    static void typeIntoGrid(eChildTable3D& window, const wxString& text)
    {
        click(window.grid());
        type(text + '\n');
        settle();
    }
};

} // namespace

TEST_F(LoggingOnly, WindowsLeftOpenBecomeReadOnlyAndAnEditIsRefusedWithTheReason)
{
    // The windows are on this ECU's desktop from a day when it took edits.
    startConnected();
    auto& ve = openFromTree<eChildTable3D>("Fueling|VE table 1");
    eVariablesWindow& general = open("Fueling|General");
    ASSERT_EQ(injectorsSize(), kInjectorsSize);
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    ecu()->version.isLoggingOnly = true;
    ecu().plugIn();
    waitForConnection();
    ASSERT_TRUE(g_communication.isLoggingOnly());

    // Visibly: the rows are greyed, and the grid takes no keys.
    EXPECT_TRUE(waitUntil([&] { return !row("Injectors size").IsEnabled(); }));
    EXPECT_EQ(row("Injectors size").GetCell(1).GetFgCol(), themeColour(eTone::TextMuted));
    EXPECT_TRUE(ve.grid().isReadOnly());
    // An import of a partial project is an edit too; export is not.
    for (eChildFrame* window : {static_cast<eChildFrame*>(&general), static_cast<eChildFrame*>(&ve)}) {
        window->tools().updateTools();
        EXPECT_FALSE(window->tools().runTool("Import partial project"));
        const eTool* exportTool = window->tools().findTool("Export partial project");
        ASSERT_NE(exportTool, nullptr);
        EXPECT_TRUE(!exportTool->isEnabled || exportTool->isEnabled());
    }
    screenshot(frame(), "logging-only-read-only");
    enter("Injectors size", "556");
    settle();
    EXPECT_EQ(shown("Injectors size"), "440");
    const std::vector<int> cells = veCells();
    typeIntoGrid(ve, "77");
    EXPECT_EQ(veCells(), cells);

    // An edit that gets past the windows is taken back, and the user hears why.
    user.willAnswer(Ok);
    {
        eModelEdit edit(g_memoryMap, "Injectors size");
        g_memoryMap.setVariableValue(vars::injectorsSize, 556);
        EXPECT_FALSE(edit.commit());
    }
    EXPECT_EQ(injectorsSize(), kInjectorsSize);
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_THAT(user.takeMessages(), HasSubstr(getText(eText::EditRefusedLoggingOnly).utf8_string()));
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);
    EXPECT_EQ(inEcu(vars::injectorsSize), kInjectorsSize);

    // Without the ECU the project takes edits again, to be compared when one connects.
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    EXPECT_TRUE(waitUntil([&] { return row("Injectors size").IsEnabled(); }));
    EXPECT_FALSE(ve.grid().isReadOnly());
    enter("Injectors size", "556");
    EXPECT_TRUE(waitUntil([] { return injectorsSize() == 556; }));
}

TEST_F(LoggingOnly, AFailedEditsInitMaskIsNotSentOnceTheEcusDataHaveReplacedIt)
{
    startConnected();
    open("Fueling|General");
    const std::size_t masks = ecu()->initMasks().size();

    // The line goes quiet under an edit in the window: its bytes and its mask are lost.
    ecu().setSilent(true);
    user.willReadUntil(Ok, [&] {
        ecu().setSilent(false);
        return g_communication.isConnected();
    });
    user.willAnswer(No);  // Get the data from the ECU...
    user.willAnswer(Yes); // ...over the edit, which only the program held.
    enter("Injectors size", "556");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_THAT(user.takeMessages(), HasSubstr("could not be sent"));
    EXPECT_TRUE(waitUntil([] { return injectorsSize() == kInjectorsSize; }));
    EXPECT_TRUE(waitUntil([&] { return shown("Injectors size") == "440"; }));

    runFrames(10);
    runFor(std::chrono::milliseconds(500));
    EXPECT_EQ(ecu()->initMasks().size(), masks) << "a mask was sent for an edit that is gone";
    EXPECT_TRUE(ecuHoldsProject());
}
