// Label: displays
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/DeviceManager.h"
#include "Core/Link/Communication.h"
#include "Platform/Paths.h"
#include "UI/Displays/GaugeChild.h"
#include "UI/Displays/LogGroupWindow.h"
#include "UI/Displays/QuickTuneDisplay.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Screen.h"
#include "support/gui/WindowManager.h"

#include <wx/combo.h>
#include <wx/vlbox.h>

namespace {

using testing::ElementsAre;

// Fixture for the tests of gauges, value lists and the tune display. Its helpers open windows
// through the same registry and tree as the program does, and compare pictures of them byte by
// byte.
class Displays : public eAppFixture {
protected:
    static int indexOf(std::string_view channel) { return g_logMap.findIndex(channel); }

    // Opens a window by its id and lets it settle before the test touches it. The cast is to a
    // reference, so an id that yields another type throws std::bad_cast here instead of failing
    // later on a null pointer.
    template <class Window>
    static Window& open(const eWindowId& id)
    {
        auto& window = dynamic_cast<Window&>(*g_windowRegistry.open(id, false));
        settle();
        return window;
    }

    // The type goes in by way of the default option, which must be set before the window opens. It
    // stays set afterwards, so later gauges opened without this helper would take it too. The
    // channel must exist in the log map, as the found entry is used unchecked.
    static eGaugeChild& openGauge(std::string_view channel, eGaugeType type = eGaugeType::Round)
    {
        g_appConfig.setOption(eOption::DefaultGaugeType, static_cast<int>(type));
        return open<eGaugeChild>(eWindowId::gauge(g_logMap.findEntry(channel)->userName, indexOf(channel)));
    }

    static std::vector<wxString> namesIn(const eLogGroupWindow& window)
    {
        std::vector<wxString> names;
        for (const eValueRow& row : window.list().rows())
            names.push_back(row.name);
        return names;
    }

    // A point 5 pixels below the row's top edge, in the list's own coordinates, ready for a click
    // or a context menu.
    static wxPoint rowOf(const eLogGroupWindow& window, int row) { return {20, window.list().GetItemRect(row).y + 5}; }

    // Sizes are compared first, so pictures of different shape are unequal without a look at their
    // bytes.
    static bool samePicture(const wxImage& a, const wxImage& b)
    {
        const auto bytes = [](const wxImage& image) {
            // A wxImage holds three bytes a pixel, so a picture of 10 by 10 spans 300 bytes. The
            // cast comes first to have the whole product calculated as size_t.
            return std::span(image.GetData(), static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
        };
        return a.GetSize() == b.GetSize() && std::ranges::equal(bytes(a), bytes(b));
    }

    /// What the window shows after the paints of live updates is what a paint of all of it shows.
    static bool showsWholePaint(wxWindow& window)
    {
        // This picture must be taken before the refresh, or the paints of the live updates would
        // be gone before they could be compared.
        const wxImage shown = capture(window);
        window.Refresh(false);
        // Refresh only marks the window as dirty. Update paints it at once, so the next capture
        // cannot show the old picture again.
        window.Update();
        return samePicture(capture(window), shown);
    }

    /// Makes a window's pictures anew: the window grows, and then gets its size back.
    static void drawAnew(eChildFrame& window)
    {
        const wxSize size = window.bodySize();
        window.setBodySize(size + wxSize(40, 40));
        // Settling at the larger size makes the window really draw there. Without it the two
        // changes of size could fall together and leave the old pictures in use.
        settle();
        window.setBodySize(size);
        settle();
    }

    static void fillTiles()
    {
        int tile = 0;
        for (const std::string_view channel :
             {channels::TPS, channels::IgnAngle, channels::injDC, channels::CLT, channels::IAT, channels::Batt,
              channels::oilPressure, channels::VE, channels::engineState}) {
            // The channels are stored with a stride of kMaxQuickTuneGrid, whatever grid is shown.
            // Tile 5 lies in row 1, column 2, and so goes to index kMaxQuickTuneGrid + 2.
            setQuickTuneChannel(tile / 3 * eAppConfig::kMaxQuickTuneGrid + tile % 3, indexOf(channel));
            ++tile;
        }
    }
};

TEST_F(Displays, ShowTheEngineOrTheFrameUnderTheLogGraphsMouse)
{
    startConnected();
    setQuickTuneChannel(0, indexOf(channels::MAP));
    open<eChildFrame>(eWindowId::logGraph(1));
    const eGaugeView& dial = openGauge(channels::RPM).gauge().view();
    const eGaugeView& box = openGauge(channels::MAP, eGaugeType::Value).gauge().view();
    const eGaugeView& bar = openGauge(channels::TPS, eGaugeType::Bar).gauge().view();
    const eValueListView& list = openFromTree<eLogGroupWindow>("Log|Basic").list();
    const eTuneView& tune = openFromTree<eQuickTuneDisplay>("Tune Display").view();
    // Reads the views anew at each call, in the order that the expected lists below use: dial,
    // box, bar, list row, tile, mixture.
    const auto shown = [&] {
        return std::vector{dial.readout.text, box.readout.text,   bar.readout.text,
                           list.valueText(0), tune.tiles[0].text, tune.mixture.value.text};
    };
    const auto run = [&](float rpm, float map, float throttle, float lambda, int frames) {
        ecu()->hold(channels::RPM, rpm);
        ecu()->hold(channels::MAP, map);
        ecu()->hold(channels::TPS, throttle);
        ecu()->hold(channels::wboLambda, lambda);
        runFrames(frames);
    };

    // The long run fills the log, so that the graph has these values under the mouse later on. The
    // two frames after it differ in every value, which lets the texts tell live from logged.
    run(3000, 100, 25, 0.9F, 300);
    run(6000, 200, 50, 0.8F, 2);
    const auto live = ElementsAre("6000", "200 kPa", "50.0 %", "6000", "200 kPa", "0.80");
    EXPECT_THAT(shown(), live);
    EXPECT_EQ(bar.fraction, 0.5);

    auto& graph = window<eGraphLog>();
    window<eChildFrame>().activate();
    moveMouse(graph, wxPoint(100, 40));
    // All three kinds of display must have switched before the texts are read, or a slower one
    // would still give its live value.
    ASSERT_TRUE(waitUntil([&] { return dial.readout.fromLog && tune.fromLog && list.isShowingLog(); }));
    EXPECT_THAT(shown(), ElementsAre("3000", "100 kPa", "25.0 %", "3000", "100 kPa", "0.90"));
    // The corner of the main window lies outside the graph, so this counts as the mouse leaving
    // it.
    moveMouse(frame(), wxPoint(2, 2));
    ASSERT_TRUE(waitUntil([&] { return !dial.readout.fromLog && !tune.fromLog && !list.isShowingLog(); }));
    EXPECT_THAT(shown(), live);

    g_appConfig.setOption(eOption::UsedUnits, 1);
    g_childrenManager.refreshAllChildren(true);
    // 200 kPa are 29.0075 psi. The gauge shows one decimal, 29.0, and the list below shows two,
    // 29.01. Lower() keeps the unit's capitals out of the comparison.
    EXPECT_EQ(box.readout.text.Lower(), "29.0 psi a");
    EXPECT_EQ(tune.tiles[0].text, box.readout.text);
    EXPECT_EQ(list.valueText(1) + ' ' + list.rows()[1].unit.Lower(), "29.01 psi a");

    // Without a log the displays stay live while the engine is, and have nothing to show once it has gone.
    g_frameStore.clear();
    runFrames(0);
    EXPECT_EQ(dial.readout.text, "6000");
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    user.takeMessages();
    // Cleared once more after the link is gone, because a frame stored since the first clearing
    // would still give the displays something to show.
    g_frameStore.clear();
    g_childrenManager.refreshAllChildren(true);
    EXPECT_THAT(std::vector({dial.readout.text, box.readout.text, bar.readout.text, tune.tiles[0].text}),
                testing::Each("---"));
}

TEST_F(Displays, ALoneGaugeBlinksWithoutRedrawingItsFace)
{
    startConnected();
    g_logMap.channels[indexOf(channels::RPM)].alarmEnabled = true;
    eGauge& gauge = openGauge(channels::RPM).gauge();
    // Counted before the alarm goes off. Blinking may change the picture but must not raise this
    // number.
    const int faces = gauge.renderer().faceCount();
    ecu()->hold(channels::RPM, 7800);
    runFrames(2);

    // A point at mid width near the top, where the ring runs. It scales with the gauge: at a
    // height of 198 it is 198 * 13 / 320, which gives y = 8.
    const wxPoint ring(gauge.GetSize().x / 2, gauge.GetSize().y * 13 / 320);
    // Lit, unlit and lit again must follow one another. A ring that stayed red would pass the
    // first wait and fail the second.
    for (const bool lit : {true, false, true})
        EXPECT_TRUE(waitUntil([&] { return (pixelAt(gauge, ring).Red() > 128) == lit; }));
    EXPECT_EQ(gauge.renderer().faceCount(), faces);

    g_appConfig.setOption(eOption::GaugesStyle, 2);
    runFrames(1);
    // A new style does need a new face, and exactly one. This also shows that the counter works,
    // so the equality above means something.
    EXPECT_EQ(gauge.renderer().faceCount(), faces + 1);
}

TEST_F(Displays, BoxGaugesDrawEachValueOverTheFaceTheyKeep)
{
    startConnected();
    eGaugeChild& child = openGauge(channels::RPM, eGaugeType::Value);
    eGauge& gauge = child.gauge();
    for (const eGaugeType type : {eGaugeType::Value, eGaugeType::Bar}) {
        // The same window is switched from one type to the other, so both box looks are tested on
        // one renderer.
        child.setGaugeType(type);
        ASSERT_EQ(gauge.gaugeType(), type);
        ecu()->hold(channels::RPM, 1500);
        runFrames(2);
        settle();
        // The reference picture at 1500 rpm, which the last comparison of this round must meet
        // again pixel for pixel.
        const wxImage low = capture(gauge);
        const int faces = gauge.boxRenderer().faceCount();

        ecu()->hold(channels::RPM, 6500);
        runFrames(2);
        // The picture has to change first. Otherwise the return to the low picture would hold even
        // for a gauge that never redraws.
        EXPECT_TRUE(waitUntil([&] { return !samePicture(capture(gauge), low); })) << static_cast<int>(type);
        // Nothing of the higher value is left behind.
        ecu()->hold(channels::RPM, 1500);
        runFrames(2);
        EXPECT_TRUE(waitUntil([&] { return samePicture(capture(gauge), low); })) << static_cast<int>(type);
        // Neither of the two changes of value may have drawn the face again.
        EXPECT_EQ(gauge.boxRenderer().faceCount(), faces) << static_cast<int>(type);
    }
}

TEST_F(Displays, LiveUpdatesLeaveThePictureOfAWholePaint)
{
    startConnected();
    fillTiles();
    auto& graphWindow = open<eChildFrame>(eWindowId::logGraph(1));
    eGaugeChild& dial = openGauge(channels::RPM);
    eGaugeChild& box = openGauge(channels::MAP, eGaugeType::Value);
    eGaugeChild& bar = openGauge(channels::TPS, eGaugeType::Bar);
    auto& tune = open<eQuickTuneDisplay>(eWindowId::tuneDisplay());
    auto& group = openFromTree<eLogGroupWindow>("Log|Basic");
    // Each pair holds the frame that is resized and titled, and the window inside it that does the
    // painting and is captured.
    const std::vector<std::pair<eChildFrame*, wxWindow*>> shown{{&dial, &dial.gauge()},
                                                                {&box, &box.gauge()},
                                                                {&bar, &bar.gauge()},
                                                                {&tune, &tune.canvas()},
                                                                {&group, &group.list()}};
    const auto check = [&](const std::string& when) {
        for (const auto& [window, painted] : shown)
            EXPECT_TRUE(showsWholePaint(*painted)) << window->title() << ' ' << when;
    };

    // A log under the graph's mouse, for later.
    runFrames(300);
    // Each step changes some tiles, rows and the mixture, and leaves others as they were.
    struct eStep {
        // One set of held values, in the units the displays show by default: throttle in percent
        // and pressure in kPa, for example.
        float rpm, map, throttle, lambda, coolant;
    };
    // From the second step to the third only throttle and coolant change, and the last step
    // changes lambda alone. Whatever keeps its value is then skipped by a live update, and must
    // still look right.
    for (const eStep step :
         {eStep{900, 35, 0, 1.0F, 20}, eStep{3000, 100, 25, 0.9F, 20}, eStep{3000, 100, 60, 0.9F, 85},
          eStep{6500, 210, 100, 0.78F, 85}, eStep{6500, 210, 100, 1.2F, 85}}) {
        ecu()->hold(channels::RPM, step.rpm);
        ecu()->hold(channels::MAP, step.map);
        ecu()->hold(channels::TPS, step.throttle);
        ecu()->hold(channels::wboLambda, step.lambda);
        ecu()->hold(channels::CLT, step.coolant);
        // The pictures are compared after each frame and not just at the end of a step, so that a
        // leftover is seen even if a later frame would paint over it.
        for (int tick = 0; tick < 3; ++tick) {
            runFrames(1);
            check(std::to_string(step.rpm) + " rpm");
        }
    }

    // Every row shows its value where it belongs.
    const eValueListView& list = group.list();
    group.activate();
    const wxImage rows = capture(group.list());
    // GetVisibleEnd is the row after the last visible one, so the loop stays within what the
    // captured picture holds.
    for (int row = 0; row < static_cast<int>(list.GetVisibleEnd()); ++row) {
        // The value column begins where the name column ends. One pixel is left out on each side
        // to keep borders and neighbouring cells from counting as text.
        const wxRect cell(list.columns().name + 1, list.GetItemRect(row).y + 1, list.columns().value - 2,
                          list.rowHeight() - 2);
        // The background is taken from the cell itself, so rows may differ in colour.
        const wxColour background = colourAt(rows, list, cell.GetTopLeft());
        int ink = 0;
        // Counts the pixels that differ from the background. GetBottom and GetRight are the last
        // pixels inside the rectangle, so the loops leave those out as well.
        for (int y = cell.y; y < cell.GetBottom(); ++y)
            for (int x = cell.x; x < cell.GetRight(); ++x)
                ink += colourAt(rows, list, {x, y}) != background;
        // A handful of stray pixels is not enough: a written value must leave more than ten.
        EXPECT_GT(ink, 10) << list.valueText(row);
    }

    // All values turn to those of a stored frame, and back.
    auto& graph = window<eGraphLog>();
    // The graph's window comes to the front first, so that the mouse reaches the graph and not a
    // window above it.
    graphWindow.activate();
    moveMouse(graph, wxPoint(100, 40));
    ASSERT_TRUE(waitUntil([&] { return tune.view().fromLog && group.list().isShowingLog(); }));
    check("on a stored frame");
    moveMouse(frame(), wxPoint(2, 2));
    ASSERT_TRUE(waitUntil([&] { return !tune.view().fromLog && !group.list().isShowingLog(); }));
    check("live again");

    // Faces that change at the same size, and so are sent to the display server again.
    bar.setGaugeType(eGaugeType::Value);
    box.setGaugeType(eGaugeType::Bar);
    g_appConfig.setOption(eOption::GaugesStyle, 2);
    // Switches the mixture display to its other scale, so the tune display has to change along
    // with the gauges.
    g_appConfig.displayAFRGauge = !g_appConfig.displayAFRGauge;
    // One frame brings the new looks onto the screen before their pictures are kept.
    runFrames(1);
    std::vector<wxImage> before;
    for (const auto& [window, painted] : shown)
        before.push_back(capture(*painted));
    // Taken after the change of style, so that only the resizing below can raise it.
    const int faces = dial.gauge().renderer().faceCount();
    for (const auto& [window, painted] : shown)
        drawAnew(*window);
    // Proves that the faces were really made anew. Without it the equal pictures below could come
    // from faces that were merely kept.
    EXPECT_GT(dial.gauge().renderer().faceCount(), faces);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(samePicture(capture(*shown[i].second), before[i])) << shown[i].first->title();
    check("after a resize");
    screenshot(frame(), "live-displays");
}

TEST_F(Displays, AGaugesMenuAndEdgesShapeIt)
{
    start();
    eGaugeChild& child = openGauge(channels::RPM);
    const auto pick = [&](const wxString& path) { pickFromContextMenu(child.gauge(), {20, 20}, path); };
    EXPECT_EQ(child.bodySize(), wxSize(198, 198));
    // GetBottomRight is the last pixel still inside the client area, close enough to the edge for
    // the drag to resize the window.
    const wxPoint corner = child.GetClientRect().GetBottomRight();
    drag(child, corner, corner + wxPoint(40, 10));
    // The drag goes 40 to the right and only 10 down, yet the height becomes 238 as well and not
    // 208: a round gauge stays square.
    EXPECT_EQ(child.bodySize(), wxSize(238, 238));

    pick("Gauge type|Value");
    EXPECT_EQ(child.bodySize(), wxSize(238, 238));
    pick("Size|Small");
    // The small box is wider than high. Going back to the round type therefore has to change the
    // height, from 100 to 128, to make the body square.
    EXPECT_EQ(child.GetSize(), wxSize(128, 100));
    pick("Gauge type|Round");
    EXPECT_EQ(child.bodySize(), wxSize(128, 128));
    // The handler must be in place before the menu is used, since the pick does not return until
    // the modal dialog has ended.
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(dynamic_cast<eLogChannelWindow&>(dialog).channel(), indexOf(channels::RPM));
        dialog.EndModal(wxID_CANCEL);
    });
    pick("Channel properties");

    pick("Gauge type|Bar");
    restart();
    // The restart builds the windows anew, so the gauge is looked up again and the old reference
    // is no longer used.
    auto& restored = window<eGaugeChild>();
    EXPECT_EQ(restored.gauge().gaugeType(), eGaugeType::Bar);
    // A block that another layout wrote is dropped, not read as a gauge type.
    eDesktopState foreign = restored.getDesktopState();
    foreign.layout = 5;
    restored.setDesktopState(foreign);
    EXPECT_EQ(restored.gauge().gaugeType(), eGaugeType::Round);
    // With its own layout number back, the same block gives the bar again. So it was the number
    // that had it dropped, not its contents.
    foreign.layout = 0;
    restored.setDesktopState(foreign);
    EXPECT_EQ(restored.gauge().gaugeType(), eGaugeType::Bar);
    // A block that holds nothing but a 7 gives no type either, and the gauge falls back to the
    // round one.
    restored.setDesktopState({{7}});
    EXPECT_EQ(restored.gauge().gaugeType(), eGaugeType::Round);

    g_childrenManager.removeFromActiveDesktop(restored);
    // A removed window is kept and comes back at the next opening, hence the same address. It
    // takes the default type and size afresh instead of those it had.
    EXPECT_EQ(&openGauge(channels::RPM, eGaugeType::Value), &restored);
    EXPECT_EQ(restored.GetSize(), wxSize(193, 120));
}

TEST_F(Displays, AChannelsUnappliedChangesAreAskedAboutOnlyOnceItsListIsLeft)
{
    // Whether the cell is left is told by the focus, which the dialog gets as from a window manager.
    const eWindowManager manager;
    start();
    eGaugeChild& child = openGauge(channels::RPM);
    bool isLeaving = false;
    // Runs inside the dialog's modal loop, started by the context menu at the end of this test.
    // The variables it holds by reference outlive it there.
    user.willHandle([&](wxDialog& dialog) {
        auto& window = dynamic_cast<eLogChannelWindow&>(dialog);
        ePropertyGrid& grid = window.grid();
        // The middle of a property's row, 50 pixels right of the splitter. It is worked out at
        // each call, because the rows may have moved since the last one.
        const auto value = [&](const wxString& label) {
            return wxPoint(grid.GetSplitterPosition() + 50,
                           grid.GetPropertyByLabel(label)->GetY() + grid.GetRowHeight() / 2);
        };
        // The tab takes the typed number over into the grid, which makes the unapplied change that
        // the question is about.
        click(grid, value("Redline"));
        type("1234\t");
        click(grid, value("Log channel"));
        auto& list = dynamic_cast<wxComboCtrl&>(*grid.GetEditorControl());
        // The click on the cell may have opened the list already, in which case the key press is
        // left out.
        if (!list.IsPopupShown())
            press("Alt+Down");
        auto* entries = dynamic_cast<wxVListBox*>(list.GetPopupControl()->GetControl());
        ASSERT_TRUE(entries);
        ASSERT_TRUE(waitUntil([&] { return entries->IsShownOnScreen(); }));
        // Taken from the list, which leaves the cell open; the question must wait for the user to leave it.
        user.willReadUntil(eAnswer::No, [&] { return isLeaving; });
        // The entry after the selected one, so the channel is sure to change.
        click(*entries, entries->GetItemRect(entries->GetSelection() + 1).GetPosition() + wxPoint(20, 4));
        // Set just before the key that leaves the cell. A question asked any earlier finds this
        // false.
        isLeaving = true;
        press("Return");
        EXPECT_TRUE(waitUntil([&] { return user.isDone(); }));
        EXPECT_NE(window.channel(), indexOf(channels::RPM));
        clickButton(dialog, "Continue");
    });
    pickFromContextMenu(child.gauge(), {20, 20}, "Channel properties");
    EXPECT_TRUE(user.isDone());
}

TEST_F(Displays, AValueListsColumnsAreWidenedByTheirDividersAndKept)
{
    start();
    auto& basic = open<eLogGroupWindow>(eWindowId::logGroup("Basic"));
    eValueListView& list = basic.list();
    // Counts the names that do not fit their column, row by row.
    const auto cutNames = [&] {
        int count = 0;
        for (size_t row = 0; row < list.rows().size(); ++row)
            count += list.showsNameWhole(row) ? 0 : 1;
        return count;
    };
    // Narrowed by the user, the window cuts the names; widening their column brings them back whole.
    basic.setBodySize({list.defaultColumns().total() * 7 / 10, 300});
    settle();
    // Some names must be cut to begin with, or the widening below would prove nothing.
    ASSERT_GT(cutNames(), 0);
    // A copy, not a reference: the list's own columns change with the drag, and these are the
    // widths to compare them with.
    const eValueColumns narrow = list.columns();
    // The divider right of the names is pulled to the far edge of the list. The names take their
    // room from the values, which keep some width, while the unit and the total stay as they were.
    drag(list.header(), {narrow.name, 8}, {narrow.total(), 8});
    EXPECT_EQ(cutNames(), 0);
    EXPECT_EQ(list.columns().total(), narrow.total());
    EXPECT_EQ(list.columns().unit, narrow.unit);
    EXPECT_GT(list.columns().value, 0);
    // The unit's divider is grabbed too, and leaves the name as it is.
    const eValueColumns widened = list.columns();
    // The second divider lies where name and value end. Moving it 10 to the right takes those 10
    // from the unit.
    drag(list.header(), {widened.name + widened.value, 8}, {widened.name + widened.value + 10, 8});
    EXPECT_EQ(list.columns().name, widened.name);
    EXPECT_EQ(list.columns().unit, widened.unit - 10);

    // A wider window gives the room to the values, and the chosen widths outlive a restart.
    basic.setBodySize({list.defaultColumns().total() + 100, 300});
    settle();
    EXPECT_EQ(list.columns().name, widened.name);
    EXPECT_EQ(list.columns().unit, widened.unit - 10);
    const eValueColumns chosen = list.columns();
    g_childrenManager.refreshAllChildren(true);
    restart();
    auto& kept = open<eLogGroupWindow>(eWindowId::logGroup("Basic"));
    EXPECT_EQ(kept.list().columns(), chosen);

    // Widths that another layout wrote are dropped, not read as widths.
    eDesktopState foreign = kept.getDesktopState();
    foreign.layout = 5;
    kept.setDesktopState(foreign);
    EXPECT_NE(kept.list().columns(), chosen);
    // The right layout number brings the chosen widths back, which shows that the block was whole
    // and only its number had it refused.
    foreign.layout = 0;
    kept.setDesktopState(foreign);
    EXPECT_EQ(kept.list().columns(), chosen);
}

TEST_F(Displays, UserGroupsAreFilledOrderedAndKept)
{
    start();
    auto& basic = open<eLogGroupWindow>(eWindowId::logGroup("Basic"));
    auto& custom = open<eLogGroupWindow>(eWindowId::userLogGroup(2));
    pickFromContextMenu(basic.list(), rowOf(basic, 2), "Add to Custom|Custom 2");
    EXPECT_THAT(namesIn(custom), ElementsAre("RPM", "MAP", "TPS"));
    // Row 0 and row 2 are in the group by now. Adding a channel twice must neither repeat it nor
    // change the order.
    for (const int row : {0, 2})
        pickFromContextMenu(basic.list(), rowOf(basic, row), "Add to Custom|Custom 2");
    EXPECT_THAT(namesIn(custom), ElementsAre("RPM", "MAP", "TPS"));
    // The two bracketed entries are those that do not apply to this row: its channel is in Custom
    // 2 already, and it has no row above it.
    EXPECT_THAT(readPopup([&] { rightClick(custom.list(), rowOf(custom, 0)); }),
                testing::IsSupersetOf({"[Add to Custom|Custom 2]", "[Move Up]", "Move Down"}));

    // The menu gives RPM, TPS, MAP, and the first Alt+Up gives TPS, RPM, MAP. The second finds the
    // row at the top and changes nothing.
    pickFromContextMenu(custom.list(), rowOf(custom, 2), "Move Up");
    focus(custom.list());
    press("Alt+Up");
    press("Alt+Up");
    EXPECT_THAT(namesIn(custom), ElementsAre("TPS", "RPM", "MAP"));
    // The selection has followed TPS, so this gives RPM, TPS, MAP. Removing row 0 then takes RPM
    // out.
    press("Alt+Down");
    pickFromContextMenu(custom.list(), rowOf(custom, 0), "Remove from Custom");
    EXPECT_THAT(namesIn(custom), ElementsAre("TPS", "MAP"));

    custom.setBodySize({400, 200});
    g_childrenManager.refreshAllChildren(true);
    restart();
    const auto& restored = open<eLogGroupWindow>(eWindowId::userLogGroup(2));
    EXPECT_THAT(namesIn(restored), ElementsAre("TPS", "MAP"));
    EXPECT_EQ(restored.bodySize(), wxSize(400, 200));
    // The columns fill the restored width of 400 but for one pixel.
    EXPECT_EQ(restored.list().columns().total(), 399);
    EXPECT_THAT(namesIn(open<eLogGroupWindow>(eWindowId::logGroup("Custom 7"))), testing::IsEmpty());
}

TEST_F(Displays, TheTuneDisplayIsSetUpByMouseAndKept)
{
    start();
    press("F7");
    auto& display = window<eQuickTuneDisplay>();
    wxWindow& canvas = display.canvas();
    // A point on the mixture bar above the tiles. The other point is the bottom right pixel, which
    // lies in the last tile whatever the grid, and so still serves after the change to 5x4.
    const wxPoint bar(100, 10);
    const wxPoint lastTile = canvas.GetClientRect().GetBottomRight();
    EXPECT_THAT(display.view().tiles, testing::AllOf(testing::SizeIs(9), testing::Each(eReadout{"None", "---"})));

    doubleClick(canvas, bar);
    EXPECT_TRUE(display.view().showAfr);
    pickFromContextMenu(canvas, bar, "Lambda");
    EXPECT_FALSE(display.view().showAfr);
    // Ends on AFR, which is not what the display began with, so finding it after the restart shows
    // that the choice was stored.
    pickFromContextMenu(canvas, bar, "AFR");
    pickFromContextMenu(canvas, lastTile, "Grid size|5x4");

    // Prepares the answer to the next channel dialog: the text narrows its list and the line break
    // accepts. The filter is copied, because the handler runs after this lambda has returned.
    const auto willPick = [&](const wxString& filter) {
        user.willHandle([filter](wxDialog&) { type(filter + '\n'); });
    };
    willPick("Battery vol");
    doubleClick(canvas, lastTile);
    // The menu entry carries the name of the tile's channel, so the tile needs a known one before
    // that entry can be picked.
    setQuickTuneChannel(0, indexOf(channels::RPM));
    willPick("<None>");
    pickFromContextMenu(canvas, {10, 60}, "Set log channel (RPM)");
    EXPECT_EQ(g_appConfig.quickTuneChannels[0], -1);

    restart();
    const eTuneView& view = window<eQuickTuneDisplay>().view();
    EXPECT_TRUE(view.showAfr);
    EXPECT_EQ(view.columns, 5);
    // A grid of 5x4 has 20 tiles, so the last one, which was double-clicked, has index 19.
    EXPECT_EQ(view.tiles.at(19).name, "Battery voltage");
}

TEST_F(Displays, EveryLookOfTheGauges)
{
    startConnected();
    fillTiles();
    g_appConfig.setOption(eOption::GaugesStyle, g_darkMode ? 3 : 2);
    const std::string_view shown[] = {channels::CLT, channels::IgnAngle,    channels::Batt,
                                      channels::IAT, channels::engineState, channels::oilPressure,
                                      channels::VE,  channels::vssSpeed,    channels::RPM};
    for (int i = 0; i < std::ssize(shown); ++i) {
        // The remainder chooses the size and the quotient the type, so nine gauges show each type
        // in each size. Gauge 5, for example, is of type 1 and size 2. The size must be set before
        // the gauge opens.
        g_appConfig.setOption(eOption::GaugesSize, i % 3);
        openGauge(shown[i], toGaugeType(i / 3));
    }
    auto& display = open<eQuickTuneDisplay>(eWindowId::tuneDisplay());
    open<eLogGroupWindow>(eWindowId::logGroup("Switches"));
    g_logMap.channels[indexOf(channels::oilPressure)].alarmEnabled = true;
    ecu()->hold(channels::oilPressure, 0.5F);
    ecu()->hold(channels::RPM, 7200);
    ecu()->hold(channels::wboLambda, 0.85F);
    runFrames(5);

    // fillTiles puts the oil pressure, whose alarm is on, into tile 6. The layout is calculated
    // from the canvas size as the display has it, and the pixel near the corner keeps clear of the
    // text.
    const eRect tile = eTuneLayout{fromWx(display.canvas().GetClientSize())}.valueRect(6);
    EXPECT_TRUE(waitUntil([&] { return pixelAt(display.canvas(), {tile.x + 3, tile.y + 3}).Red() > 240; }));
    screenshot(frame(), "displays");
}

TEST_F(Displays, TheShippedTemplateFillsAnyDesktop)
{
    startConnected();
    fillTiles();
    ecu()->driver.blipsThrottle = true;
    for (const wxSize size : {wxSize(1280, 720), wxSize(1600, 900)}) {
        // A maximized window would not take the size, and the window system may grant it late,
        // hence the wait.
        frame().Maximize(false);
        frame().SetSize(wxRect(size));
        ASSERT_TRUE(waitUntil([&] { return frame().GetSize() == size; }));
        settle();
        // The answer is prepared first, because the command below opens a file dialog and waits
        // for it.
        user.willChoose(dataPath("Desktops/Tuning" + eDeviceManager::getLayoutExtension()));
        choose(eCommandId::OpenDesktopsTemplate);
        runFrames(600);

        wxRect covered;
        const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
        for (const eChildFrame* child : shown) {
            // Union gives the box around all windows. Its equality with the client area below
            // means that they reach all four edges and that none sticks out.
            covered.Union(child->GetRect());
            for (const eChildFrame* other : shown)
                EXPECT_TRUE(child == other || !child->GetRect().Intersects(other->GetRect()))
                    << child->title() << " covers " << other->title() << " at " << size.x;
        }
        EXPECT_EQ(shown.size(), 6U);
        EXPECT_EQ(covered, g_childrenManager.client()->GetClientRect());
        screenshot(frame(), wxString::Format("template-%d", size.x));
    }
}

TEST_F(Displays, LiveValuesAreMarkedOldWhileTheLinkIsDownAndWhileItConnects)
{
    startConnected();
    auto& gauge = openGauge(channels::RPM);
    auto& values = openFromTree<eLogGroupWindow>("Log|Basic");
    const auto markedOld = [&] { return gauge.showsOldValues() && values.showsOldValues(); };
    // From here frames come by themselves, without runFrames, so the age of the last one can grow
    // as it does in use.
    ecu().setRealTime(true);
    ASSERT_TRUE(waitUntil([] { return g_frameStore.size() > 5; }));
    EXPECT_FALSE(gauge.showsOldValues());

    // The cable is pulled: what the windows show is the last frame's, and it ages.
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return g_communication.status().state == eLinkState::Searching; }));
    EXPECT_TRUE(waitUntil(markedOld));
    screenshot(frame(), "old-values-unplugged");

    // An edit meanwhile holds the connection at its question, and still no frame comes.
    {
        // The block ends the edit before the cable is plugged in again. The changed limit makes
        // the program's data differ from those of the ECU, which leads to a question at the next
        // connection.
        eModelEdit edit(g_memoryMap, "Rev limit");
        g_memoryMap.setVariableValue(vars::rpmLimit, 6300);
        edit.commit();
    }
    bool wasMarkedWhileConnecting = false;
    // Checked while the question is open, which is when the link is still connecting. The result
    // is kept in a variable, since that state is over by the time the test can look.
    user.willReadUntil(eAnswer::No, [&] {
        wasMarkedWhileConnecting = g_communication.state() == eLinkState::Connecting && markedOld();
        return wasMarkedWhileConnecting;
    });
    user.willAnswer(eAnswer::Yes); // The ECU's data go over the edit.
    ecu().plugIn();
    waitForConnection();
    EXPECT_TRUE(wasMarkedWhileConnecting);
    // The mark has to go from both windows once frames arrive again.
    EXPECT_TRUE(waitUntil([&] { return !gauge.showsOldValues() && !values.showsOldValues(); }));
    ecu().setRealTime(false);
}

} // namespace
