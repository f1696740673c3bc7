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
#include "support/gui/Screen.h"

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

    void replug()
    {
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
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
    user.willAnswer(No);  // Take the ECU's.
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
    startConnected();
    ecu().setRealTime(true);
    ASSERT_TRUE(waitUntil([] { return g_frameStore.size() > 5; }));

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
    // The edit stays in the program, so reconnecting asks; the ECU's data are taken.
    user.willAnswer(No);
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
