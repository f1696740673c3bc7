// Label: link
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/OpenProject.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "UI/Displays/LogGroupWindow.h"
#include "UI/Displays/QuickTuneDisplay.h"
#include "UI/Widgets/Theme.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Input.h"
#include "support/gui/Screen.h"
#include "support/gui/WindowManager.h"

#include <iostream>

namespace {

using enum eAnswer;
using std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

constexpr int kEcuRevLimit = 5100;
constexpr int kEditedRevLimit = 6200;

class Link : public eAppFixture {
protected:
    /// Connected to an ECU that answers as in a car, once the log has its first frames.
    bool startLogging()
    {
        startConnected();
        ecu().setRealTime(true);
        return waitUntil([] { return g_frameStore.size() > 5; });
    }

    static int revLimit() { return g_memoryMap.getVariableValue(vars::rpmLimit); }

    static bool setRevLimit(int rpm)
    {
        eModelEdit edit(g_memoryMap, "Rev limit");
        g_memoryMap.setVariableValue(vars::rpmLimit, rpm);
        return edit.commit();
    }

    /// The ECU's working memory and its flash hold a tune of their own.
    void tuneEcu()
    {
        auto memory = ecu().operator->();
        memory->memory.setVariableValue(vars::rpmLimit, kEcuRevLimit);
        memory->memory.storeFlashCopy();
    }

    /// Waits for the link to notice, also when it had turned the ECU down.
    void replug()
    {
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return g_communication.status().state == eLinkState::Searching; }));
        ecu().plugIn();
    }

    /// Whether the caption on the screen carries text in the warning colour, as the "old values" marker has.
    static bool captionShowsWarning(wxWindow& window)
    {
        const wxImage picture = capture(window);
        const wxColour warning = themeColour(eTone::Warning);
        const auto near = [](unsigned char a, unsigned char b) { return std::abs(int(a) - int(b)) < 24; };
        for (int y = 2; y < 22; ++y)
            for (int x = window.GetSize().x / 2; x < window.GetSize().x; ++x) {
                const wxColour pixel = colourAt(picture, window, {x, y});
                if (near(pixel.Red(), warning.Red()) && near(pixel.Green(), warning.Green()) &&
                    near(pixel.Blue(), warning.Blue()))
                    return true;
            }
        return false;
    }

    static bool isDeclined() { return g_communication.status().state == eLinkState::Declined; }

    /// The edit is in the project alone, as it was made.
    static void expectEditKept()
    {
        EXPECT_EQ(revLimit(), kEditedRevLimit);
        EXPECT_TRUE(hasUnsavedChanges());
        EXPECT_GT(g_memoryMap.undoList.count(), 0);
    }

    static void report(const std::string& what, steady_clock::time_point since)
    {
        const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - since);
        std::cout << "[ measured ] " << what << ": " << taken.count() << " ms\n";
    }
};

} // namespace

TEST_F(Link, AtStartTheEcusTuneIsTakenAndWritingOverItIsConfirmed)
{
    // A first start holds nothing of the user's: the tune on the ECU is shown, and nobody is asked.
    plugIn();
    tuneEcu();
    ASSERT_TRUE(start());
    waitForConnection();
    EXPECT_EQ(revLimit(), kEcuRevLimit);
    EXPECT_TRUE(ecuHoldsProject());
    EXPECT_FALSE(hasUnsavedChanges());

    // An edit of the user's meets an ECU that has lost it: the question names what differs, by its tree label.
    ASSERT_TRUE(setRevLimit(kEditedRevLimit));
    ecu()->powerCycle();
    user.willAnswer(Yes); // Use the program's data...
    user.willAnswer(No);  // ...but not over the ECU's after all.
    user.willAnswer(No);  // Take the ECU's...
    user.willAnswer(Yes); // ...over the edit, which only the program holds.
    replug();
    waitForConnection();
    const std::string asked = user.takeMessages();
    EXPECT_THAT(asked, HasSubstr("1 value differs"));
    EXPECT_THAT(asked, HasSubstr(g_configTree.getVariablePath(fromUtf8(vars::rpmLimit)).utf8_string()));
    EXPECT_THAT(asked, HasSubstr(getText(eText::AskWriteProjectToEcu).utf8_string()));
    EXPECT_EQ(revLimit(), kEcuRevLimit);
    EXPECT_TRUE(ecuHoldsProject());

    // And once more, confirmed: the program's data go to the ECU.
    ASSERT_TRUE(setRevLimit(kEditedRevLimit));
    ecu()->powerCycle();
    user.willAnswer(Yes);
    user.willAnswer(Yes);
    replug();
    waitForConnection();
    EXPECT_THAT(user.takeMessages(), HasSubstr(getText(eText::AskWriteProjectToEcu).utf8_string()));
    EXPECT_EQ(revLimit(), kEditedRevLimit);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(Link, TheLinkGoesOnBehindTheMessageOfAFailedUpload)
{
    ASSERT_TRUE(startLogging());

    ecu().setSilent(true);
    std::optional<steady_clock::time_point> lineBack;
    std::size_t framesBefore = 0;
    user.willReadUntil(Ok, [&] {
        if (!lineBack) {
            lineBack = steady_clock::now();
            framesBefore = g_frameStore.size();
            ecu().setSilent(false);
        }
        return g_communication.isConnected() && g_frameStore.size() > framesBefore + 5;
    });
    // The edit stays in the program, so reconnecting asks; the ECU's data are taken over it.
    user.willAnswer(No);
    user.willAnswer(Yes);
    EXPECT_FALSE(setRevLimit(kEditedRevLimit));
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    ASSERT_TRUE(lineBack.has_value());
    report("line back to connected with live data, behind the failed-upload message", *lineBack);
    const std::string shown = user.takeMessages();
    EXPECT_THAT(shown, HasSubstr("could not be sent"));
    EXPECT_THAT(shown, HasSubstr(getText(eText::DeviceDataDiffers).utf8_string()));
    EXPECT_TRUE(g_communication.isConnected());
    ecu().setRealTime(false);
}

TEST_F(Link, StalledLiveDataIsMarkedOldInTheStatusAndTheLiveWindows)
{
    startConnected();
    auto& values = openFromTree<eLogGroupWindow>("Log|Basic");
    ecu().setRealTime(true);
    ASSERT_TRUE(waitUntil([] { return g_frameStore.size() > 5; }));
    EXPECT_FALSE(values.showsOldValues());
    EXPECT_FALSE(captionShowsWarning(values));
    EXPECT_THAT(statusText().utf8_string(), Not(HasSubstr("No new live data")));

    // The ECU still answers, but sends no frames.
    const auto fault = steady_clock::now();
    ecu().setRealTime(false);
    ASSERT_TRUE(waitUntil([&] { return values.showsOldValues(); }));
    report("stream stopped to the live window marked old", fault);
    // The flag alone is not enough: the caption must be painted again with the marker.
    EXPECT_TRUE(waitUntil([&] { return captionShowsWarning(values); }));
    // The status bar follows at its own tick.
    EXPECT_TRUE(waitUntil([] { return statusText().Contains("No new live data"); })) << statusText();
    EXPECT_TRUE(g_communication.isConnected());
    screenshot(frame(), "stale-live-data");

    ecu().setRealTime(true);
    EXPECT_TRUE(waitUntil([&] { return !values.showsOldValues(); }));
    EXPECT_TRUE(waitUntil([&] { return !captionShowsWarning(values); }));
    EXPECT_TRUE(waitUntil([] { return statusText().Contains("Live data") && !statusText().Contains("No new"); }))
        << statusText();
    ecu().setRealTime(false);
}

TEST_F(Link, EnterOnTheDataQuestionLosesNothingAndTakingTheEcusDataOverEditsAsksOnceMore)
{
    const eWindowManager windowManager;
    struct eCase {
        const char* name;
        eSimulatorOptions ecu;
        eText question;
    };
    for (const eCase& each : {eCase{"same firmware", {}, eText::DeviceDataDiffers},
                              eCase{"older firmware", {.firmwareVersion = 3016}, eText::AskResolveVersionMismatch}}) {
        SCOPED_TRACE(each.name);
        startConnected();
        ASSERT_TRUE(setRevLimit(kEditedRevLimit));
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));

        // Return, on the box as the toolkit shows it, presses the button that changes nothing.
        user.willLeaveShown([] { press("Enter"); });
        plugIn(each.ecu);
        ASSERT_TRUE(waitUntil([] { return isDeclined(); }));
        std::string asked = user.takeMessages();
        EXPECT_THAT(asked, HasSubstr(getText(each.question).BeforeFirst('%').utf8_string()));
        EXPECT_THAT(asked, HasSubstr(getText(eText::DataChoiceCancelKeepsBoth).utf8_string()));
        // One question, answered by the one key.
        EXPECT_THAT(asked, Not(HasSubstr(getText(eText::AskDropUnsavedForEcuData).utf8_string())));
        expectEditKept();
        EXPECT_TRUE(statusText().Contains("Plug the ECU in again")) << statusText();

        // The ECU's data would throw away an edit that only the project holds: that is asked once more.
        user.willAnswer(No); // Take the ECU's data...
        user.willAnswer(No); // ...but not over the edit after all.
        user.willAnswer(Cancel);
        replug();
        ASSERT_TRUE(waitUntil([] { return isDeclined(); }));
        asked = user.takeMessages();
        EXPECT_THAT(asked, HasSubstr(getText(eText::AskDropUnsavedForEcuData).utf8_string()));
        expectEditKept();

        user.willAnswer(No);
        user.willAnswer(Yes);
        replug();
        waitForConnection();
        EXPECT_NE(revLimit(), kEditedRevLimit);
        EXPECT_TRUE(ecuHoldsProject());
        user.takeMessages();
        ecu().unplug();
        quit();
    }
}

TEST_F(Link, TheStatusBarStopsSayingThatConnectingWaitsOnceTheQuestionThatWaitedIsShown)
{
    const eWindowManager windowManager;
    ASSERT_TRUE(startLogging());

    ecu().setSilent(true);
    user.willLeaveShown([&] {
        ecu().setSilent(false);
        EXPECT_TRUE(waitUntil([] { return g_communication.status().waitsForWindow; }));
        user.willLeaveShown([] {
            // The question is the open window now: the link waits for its answer, not for another window.
            EXPECT_FALSE(g_communication.status().waitsForWindow);
            EXPECT_FALSE(statusText().Contains(getText(eText::WaitingForOpenWindow))) << statusText();
            press("Escape");
        });
        press("Enter");
    });
    EXPECT_FALSE(setRevLimit(kEditedRevLimit));
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    ASSERT_TRUE(waitUntil([] { return isDeclined(); }));
    expectEditKept();
    user.takeMessages();
    ecu().setRealTime(false);
}

TEST_F(Link, AQuestionOfConnectingWaitsForTheMessageOnTheScreen)
{
    const eWindowManager windowManager;
    ASSERT_TRUE(startLogging());

    ecu().setSilent(true);
    user.willLeaveShown([&] {
        // The line comes back while the failed-upload message is read: the link gets as far as the question, and
        // the question waits for the message, saying so.
        ecu().setSilent(false);
        EXPECT_TRUE(waitUntil([] { return g_communication.status().waitsForWindow; }));
        EXPECT_TRUE(waitUntil([] { return statusText().Contains(getText(eText::WaitingForOpenWindow)); }))
            << statusText();
        EXPECT_FALSE(g_communication.isConnected());
        screenshot(frame(), "question-waits-for-message");
        // Only now, after what was shown, is the question expected.
        user.willAnswer(No);
        user.willAnswer(Yes);
        press("Enter");
    });
    EXPECT_FALSE(setRevLimit(kEditedRevLimit));
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    waitForConnection();
    const std::string shown = user.takeMessages();
    const std::size_t message = shown.find("could not be sent");
    const std::size_t question = shown.find(getText(eText::DeviceDataDiffers).utf8_string());
    ASSERT_NE(message, std::string::npos);
    ASSERT_NE(question, std::string::npos);
    EXPECT_LT(message, question);
    EXPECT_NE(revLimit(), kEditedRevLimit);
    EXPECT_TRUE(ecuHoldsProject());
    const std::size_t frames = g_frameStore.size();
    EXPECT_TRUE(waitUntil([&] { return g_frameStore.size() > frames + 5; }));
    ecu().setRealTime(false);
}
