// Label: wizards
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Layout.h"
#include "support/gui/PropertyRows.h"

#include <wx/textctrl.h>

#include <array>

using testing::HasSubstr;

namespace {

// Drives the sensor, coil, injector and trigger wizards through their dialogs and checks what they
// do to the project in `g_memoryMap` and to the ECU. A test queues a script for the next dialog
// and then opens a wizard from the tree; the script fills in rows, and a click on a button ends
// it. `expectOneStep` plays one script twice, first cancelled and then accepted, and undoes the
// result, so a test that wants to see the accepted values again has to choose Redo first.
class WizardsInTheTree : public eAppFixture {
protected:
    void run(const wxString& node, const std::function<void(wxDialog&)>& script, const wxString& button)
    {
        // Queued before the wizard opens, because a modal dialog has to be answered while it is
        // up.
        user.willHandle([&](wxDialog& dialog) {
            script(dialog);
            EXPECT_EQ(layoutFaults(dialog), "") << node;
            screenshot(dialog, node);
            // An accepted CLT wizard goes on to ask for ranges in a second dialog. Its handler has
            // to be in the queue before the click on OK that brings that dialog up.
            if (button == "OK" && node.Contains("CLT")) {
                user.willHandle([](wxDialog& ranges) {
                    EXPECT_EQ(layoutFaults(ranges), "");
                    screenshot(ranges, "Ranges");
                    clickButton(ranges, "OK");
                });
            }
            clickButton(dialog, button);
        });
        openFromTree(node);
        // The handler holds this function's arguments by reference, so the function has to wait
        // until it has run. A failed ASSERT leaves only this function; the caller carries on.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    /// Cancel changes nothing; OK reaches the ECU and is one undo step.
    void expectOneStep(const wxString& node, const std::function<void(wxDialog&)>& script)
    {
        const eImageCopy before = g_memoryMap.copyImages();
        const auto isUnchanged = [&] {
            return g_memoryMap.variablesImage == before.variables && g_memoryMap.tablesImage == before.tables;
        };
        run(node, script, "Cancel");
        // Needs a project with nothing to undo on entry. A second call in the same test still
        // meets this, because the first one ended with Undo.
        EXPECT_TRUE(isUnchanged() && !g_memoryMap.undoList.canUndo());
        run(node, script, "OK");
        // It is enough that one of the two images differs from its copy.
        EXPECT_TRUE(!isUnchanged() && ecuHoldsProject());
        // One Undo has to bring back both images. A wizard that recorded its change as two steps
        // would still differ from `before` here.
        choose(eCommandId::Undo);
        EXPECT_TRUE(isUnchanged() && ecuHoldsProject());
    }
};

} // namespace

TEST_F(WizardsInTheTree, CoilsAndInjectors)
{
    startConnected();
    expectOneStep("Coils wizard", [](wxDialog& dialog) { chooseInRow(dialog, "Predefined coils", "High energy"); });
    expectOneStep("Injectors wizard", [](wxDialog& dialog) { chooseInRow(dialog, "Predefined injectors", "14.5"); });
}

TEST_F(WizardsInTheTree, TypedPressurePointsAreRemembered)
{
    startConnected();
    expectOneStep("Pressure sensor wizard", [](wxDialog& dialog) {
        chooseInRow(dialog, "Predefined sensors", "5 bar");
        typeIntoRow(dialog, "Voltage 0 [V]", "0.25");
    });
    // `expectOneStep` ended with Undo, so the accepted points have to come back before the wizard
    // is opened again.
    choose(eCommandId::Redo);
    run(
        "Pressure sensor wizard",
        [](wxDialog& dialog) {
            // One typed voltage is enough to turn the chosen 5 bar sensor into a user defined one,
            // and the reopened wizard has to show it that way.
            EXPECT_EQ(rowText(dialog, "Predefined sensors"), "User defined");
            EXPECT_EQ(rowText(dialog, "Voltage 0 [V]"), "0.25");
        },
        "Cancel");
}

TEST_F(WizardsInTheTree, Temperature)
{
    startConnected();
    expectOneStep("CLT sensor wizard", [](wxDialog& dialog) { chooseInRow(dialog, "Predefined sensors", "NTC 5"); });
}

TEST_F(WizardsInTheTree, TypedTemperaturePointsAreRemembered)
{
    startConnected();
    expectOneStep("CLT sensor wizard", [](wxDialog& dialog) {
        chooseInRow(dialog, "Predefined sensors", "NTC 5");
        typeIntoRow(dialog, "Sensor R 1 [Ohm]", "5100");
        // Checked in the cancelled and in the accepted run, since the script is played in both.
        EXPECT_EQ(rowText(dialog, "Predefined sensors"), "User defined");
    });
    choose(eCommandId::Redo);
    run(
        "CLT sensor wizard",
        [](wxDialog& dialog) {
            EXPECT_EQ(rowText(dialog, "Predefined sensors"), "User defined");
            EXPECT_EQ(rowText(dialog, "Sensor R 1 [Ohm]"), "5100");
        },
        "Cancel");
}

TEST_F(WizardsInTheTree, TypedThermistorPointsAreJudgedBeforeTheRangesAndARefusalNamesTheValue)
{
    startConnected();
    const auto typePoints = [](wxDialog& dialog, std::array<const char*, 3> temperatures,
                               std::array<const char*, 3> resistances) {
        for (int k = 0; k < 3; ++k) {
            // The wide literal keeps the degree sign independent of the locale in which wxWidgets
            // would convert a narrow one.
            typeIntoRow(dialog, wxString::Format(L"Temperature point %d [\u00B0C]", k), temperatures[k]);
            typeIntoRow(dialog, wxString::Format("Sensor R %d [Ohm]", k), resistances[k]);
        }
    };
    // A 3 kOhm part of B 3977, rounded to the ohm: c is a little below zero, and moves no temperature by a tenth.
    expectOneStep("CLT sensor wizard", [&](wxDialog& dialog) {
        // With 3000 Ohm at 25 °C, 40 °C gives 3000 * exp(3977 * (1/313.15 - 1/298.15)), which is
        // 1583.6 and is typed as 1584.
        typePoints(dialog, {"-10", "40", "110"}, {"17685", "1584", "156"});
    });

    // The first set falls at each step, 45000 to 5000 to 200, so it is refused for its bend and
    // not for its order. In the second the resistance rises from 45000 to 50000 between -40 and 0
    // °C. The third gives 20 °C twice, and the message names the two rows by their numbers, 0 and
    // 2.
    const struct {
        std::array<const char*, 3> temperatures;
        std::array<const char*, 3> resistances;
        const char* told;
    } refused[] = {
        {{"-40", "0", "100"}, {"45000", "5000", "200"}, "Sensor R 1 (5000 Ohm at 0 \u00B0C) bends the curve"},
        {{"-40", "0", "100"},
         {"45000", "50000", "200"},
         "Sensor R 1 (50000 Ohm at 0 \u00B0C) must be lower than "
         "Sensor R 0 (45000 Ohm at -40 \u00B0C)"},
        {{"20", "0", "20"}, {"2500", "5000", "2400"}, "Temperature points 0 and 2 are both 20"},
    };
    for (const auto& [temperatures, resistances, told] : refused) {
        SCOPED_TRACE(told);
        // `run` does not fit here: with OK it would queue a handler for the ranges, and a refused
        // wizard never gets that far.
        user.willHandle([&](wxDialog& dialog) {
            typePoints(dialog, temperatures, resistances);
            // No ranges are asked for: the error comes at once, and the wizard stays open.
            user.willHandle([&](wxDialog& error) {
                EXPECT_THAT(find<wxTextCtrl>(error).GetValue().utf8_string(), HasSubstr(told));
                screenshot(error, "not-an-ntc");
                clickButton(error, "OK");
            });
            clickButton(dialog, "OK");
            // The refusal leaves the wizard open, so it has to be closed here, or the wait for no
            // modal dialog would run out.
            clickButton(dialog, "Cancel");
        });
        openFromTree("CLT sensor wizard");
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }
}

TEST_F(WizardsInTheTree, AThermistorRefusalSpeaksTheUsersLanguageThroughout)
{
    constexpr int kGerman = 4;
    // Set before `startConnected`, so that the language is in place when the application comes up.
    g_appConfig.setOption(eOption::UiLanguage, kGerman);
    startConnected();
    const auto german = [](eText id) { return getTextForLanguage(id, kGerman); };
    user.willHandle([&](wxDialog& dialog) {
        // The resistance rises with the temperature.
        const std::array<const char*, 3> temperatures{"-10", "40", "110"};
        const std::array<const char*, 3> resistances{"156", "1584", "17685"};
        for (int k = 0; k < 3; ++k) {
            typeIntoRow(dialog, wxString::Format(L"Temperature point %d [\u00B0C]", k), temperatures[k]);
            typeIntoRow(dialog, wxString::Format("Sensor R %d [Ohm]", k), resistances[k]);
        }
        user.willHandle([&](wxDialog& error) {
            const wxString told = find<wxTextCtrl>(error).GetValue();
            // Built from the inside out: point 1 with 1584 Ohm at 40 °C has to be lower than point
            // 0 with 156 Ohm at -10 °C. The whole text is compared, so a single part left in
            // English fails the test.
            const wxString reason = wxString::Format(german(eText::NtcResistanceMustFall),
                                                     wxString::Format(german(eText::NtcPointDescribed), 1, 1584, 40),
                                                     wxString::Format(german(eText::NtcPointDescribed), 0, 156, -10));
            EXPECT_EQ(told, wxString::Format(german(eText::NtcOnlyPoints), reason));
            EXPECT_EQ(error.GetTitle(), german(eText::Error));
            // If the lookup fell back to English, both sides of the comparison above would be
            // equal; this one would still fail.
            EXPECT_NE(error.GetTitle(), "Error!");
            clickButton(error, "OK");
        });
        clickButton(dialog, "OK");
        // The button is found by its German label, whereas the rows and the tree node are named in
        // English in this test too.
        clickButton(dialog, german(eText::Cancel));
    });
    openFromTree("CLT sensor wizard");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
}

TEST_F(WizardsInTheTree, Trigger)
{
    startConnected();
    expectOneStep("Trigger wizard", [](wxDialog& dialog) { chooseInRow(dialog, "Predefined triggers", "36-1, 6"); });
    // Read after both runs and the Undo, so it does not tell which of them brought the message.
    EXPECT_THAT(user.takeMessages(), HasSubstr("1 -5 -3 -6 -2 -4"));
}
