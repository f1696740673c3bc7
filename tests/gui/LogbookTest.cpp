// Label: settings
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/Theme.h"
#include "support/gui/AppFixture.h"

using testing::HasSubstr;

namespace {

using Logbook = eAppFixture;

// Drives the logbook dialog against a simulated ECU and reads its rows back as the text the user
// sees. Each test queues its answers and dialog handlers first and chooses the command last,
// because the handlers run while that command's dialogs are open. Handlers are used up in the
// order they were queued, one per dialog.
wxString valueOf(wxDialog& dialog, const wxString& label)
{
    return find<ePropertyGrid>(dialog).GetPropertyByLabel(label)->GetValueAsString();
}

} // namespace

TEST_F(Logbook, ShowsTheEcusRecordAndResetsIt)
{
    startConnected();
    // The value 3 sets the two lowest error bits, so two sensor names are expected; the date has
    // one-digit parts to show the zero padding.
    ecu()->logbook = {.maxRpm = 7350,
                      .maxIat = -10,
                      .errorBits = 3,
                      .lastMakePermanent = ePackedTime::from({5, wxDateTime::Mar, 2021, 14, 7, 9})};
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(valueOf(dialog, "Maximum RPM"), "7350");
        EXPECT_EQ(valueOf(dialog, "Maximum IAT(C)"), "-10");
        EXPECT_EQ(valueOf(dialog, "Error codes"), "CLT sensor,IAT sensor");
        EXPECT_EQ(valueOf(dialog, "Last make permanent"), "05.03.2021, 14:07:09");
        screenshot(dialog, "logbook");
        user.willAnswer(eAnswer::Yes);
        clickButton(dialog, "Reset err.");
    });
    // Resetting the errors brings the window up again, so a second handler meets it with the error
    // row cleared.
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(valueOf(dialog, "Error codes"), "No errors");
        user.willAnswer(eAnswer::Yes);
        clickButton(dialog, "Reset");
    });
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(valueOf(dialog, "Maximum RPM"), "0");
        dialog.Close(); // the close box must not bring the window back
    });
    choose(eCommandId::Logbook);
    // An empty queue alone would also pass if the window came back after its close box, hence the
    // check for a modal dialog.
    EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
}

TEST_F(Logbook, SaysWhenThereIsNoEcuOrItRefuses)
{
    start();
    choose(eCommandId::Logbook);
    EXPECT_THAT(user.takeMessages(), HasSubstr("please connect"));

    plugIn();
    waitForConnection();
    user.willHandle([&](wxDialog& dialog) {
        // The ECU falls silent after the dialog has opened, so it is the reset that fails, and the
        // same dialog must still be there for Close.
        ecu().setSilent(true);
        user.willAnswer(eAnswer::Yes);
        clickButton(dialog, "Reset");
        EXPECT_THAT(user.takeMessages(), HasSubstr("logbook is unchanged"));
        clickButton(dialog, "Close");
    });
    choose(eCommandId::Logbook);
}

TEST_F(Logbook, ShowsTheValueOfACalibrationInGreen)
{
    startConnected();
    user.willAnswer(eAnswer::Ok);
    user.willHandle([&](wxDialog& dialog) {
        auto& grid = find<ePropertyGrid>(dialog);
        wxPGProperty* row = grid.GetPropertyByLabel("WBO cal");
        const wxColour colour = g_darkMode ? grid.GetPropertyTextColour(row) : grid.GetPropertyBackgroundColour(row);
        // The margin rejects greys, whose channels are equal: with red at 100, green must be at
        // least 131.
        EXPECT_GT(colour.Green(), colour.Red() + 30);
        EXPECT_EQ(valueOf(dialog, "WBO cal"), "307");
        screenshot(dialog, "logbook-calibration");
        clickButton(dialog, "Close");
    });
    choose(eCommandId::CalibrateWbo);
    EXPECT_THAT(user.takeMessages(), HasSubstr("Sensor calibrated"));
}
