// Label: pins
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/UserComment.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/ReportList.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/stattext.h>

using testing::HasSubstr;

namespace {

constexpr int kAux1 = 6;

class Pins : public eAppFixture {
protected:
    /// Runs the command, and `script` in the dialog that it opens.
    void use(eCommandId command, const std::function<void(wxDialog&)>& script)
    {
        user.willHandle(script);
        choose(command);
        EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    void nameAux1(const wxString& name, const wxString& button)
    {
        use(eCommandId::NameOutputs, [&](wxDialog& dialog) {
            auto& grid = find<ePropertyGrid>(dialog);
            const int y = grid.GetPropertyByLabel("Aux 1")->GetY() + grid.GetRowHeight() / 2;
            click(grid, wxPoint(grid.GetSplitterPosition() + 50, y));
            type(name);
            screenshot(dialog, "user-names");
            clickButton(dialog, button);
        });
    }

    void enterVin(const wxString& vin)
    {
        use(eCommandId::VehicleVin, [&](wxDialog& dialog) {
            fillIn(find<wxTextCtrl>(dialog), vin);
            screenshot(dialog, "vehicle-vin");
            clickButton(dialog, "Approve");
        });
    }
};

} // namespace

TEST_F(Pins, AnOutputAssignedTwiceIsRedInTheListAndMarkedInTheReport)
{
    start();
    nameAux1("Pump", "OK");
    g_memoryMap.setVariableValue(vars::coolantFanOutput, g_memoryMap.getVariableValue(vars::fuelPumpOutput));

    use(eCommandId::ShowAssignedOutputs, [](wxDialog& dialog) {
        const eReportList::eRow& row = find<eReportList>(dialog).rows().at(kAux1);
        EXPECT_EQ(row.cells[0], "Aux 1 (Pump)");
        EXPECT_EQ(row.cells[1], "Outputs/Fuel pump/Output, Outputs/Coolant fan/Output");
        EXPECT_GT(row.background.Red(), row.background.Green() + 50);
        screenshot(dialog, "outputs-assignment");
        press("Escape");
    });
    use(eCommandId::ShowAssignedInputs, [](wxDialog& dialog) {
        EXPECT_EQ(find<eReportList>(dialog).GetItemCount(), 77);
        screenshot(dialog, "inputs-assignment");
        press("Escape");
    });

    user.willChoose(home.path("wiring.html"));
    choose(eCommandId::WiringTable);
    EXPECT_THAT(user.takeMessages(), HasSubstr("generated successfully"));
    EXPECT_THAT(readTestFile(home.path("wiring.html")), HasSubstr("Multiple assignments"));

    user.willChoose(home.path("missing/wiring.html"));
    choose(eCommandId::WiringTable);
    EXPECT_THAT(user.takeMessages(), HasSubstr("Failed to generate"));
}

TEST_F(Pins, LabelsVinAndCommentSurviveAPowerCycle)
{
    startConnected();
    nameAux1("Forgotten", "Cancel");
    nameAux1("A label of twenty-three", "OK");
    enterVin("wvwzzz1kz6w");
    user.willHandle([](wxDialog& dialog) {
        type("98 octane\n" + wxString('x', 60));
        EXPECT_TRUE(waitUntil([&] { return find<wxStaticText>(dialog).GetLabel() == "Your comment: (64/64)"; }));
        screenshot(dialog, "project-comment");
        clickButton(dialog, "OK");
    });
    openFromTree("Other|Project comment");
    EXPECT_TRUE(waitUntil([] { return g_memoryMap.undoList.canUndo(); }));
    choose(eCommandId::MakePermanent);

    ecu()->powerCycle();
    // Nothing of the user's is held after a restart, so the ECU's data are taken unasked.
    restart();
    EXPECT_EQ(g_memoryMap.userNames.getUserName(kAux1), "A label of twent");
    EXPECT_EQ(g_communication.getVin(), "WVWZZZ1KZ6W??????");
    EXPECT_EQ(readUserComment(g_memoryMap), "98 octane\n" + wxString('x', 54));
}

TEST_F(Pins, AVinThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    startConnected();
    enterVin("AAAAAAAAAAAAAAAAA");
    use(eCommandId::VehicleVin, [&](wxDialog& dialog) {
        fillIn(find<wxTextCtrl>(dialog), "B");
        ecu().setSilent(true);
        clickButton(dialog, "Approve");
        EXPECT_THAT(user.takeMessages(), HasSubstr("could not be written"));
        EXPECT_NE(g_communication.getVin().Left(1), "B");
        clickButton(dialog, "Cancel");
    });
}

TEST_F(Pins, OldFirmwareHasNeitherVinNorComment)
{
    startConnected({.firmwareVersion = 3016});
    EXPECT_FALSE(canChoose(eCommandId::VehicleVin));
    choose(eCommandId::ProjectComment);
    EXPECT_THAT(user.takeMessages(), HasSubstr("3.040"));
}
