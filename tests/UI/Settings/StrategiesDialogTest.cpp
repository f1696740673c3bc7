// Label: settings
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/PropertyWindow.h"
#include "support/gui/AppFixture.h"

namespace {

// Unticks the boost strategy in the dialog, whose handler must be queued before the menu command
// opens it, and checks that Cancel keeps the tree's branch and the option while OK removes both.
class StrategiesDialog : public eAppFixture {
protected:
    void untickBoostAndPress(const wxString& button)
    {
        user.willHandle([button](wxDialog& dialog) {
            auto& grid = find<ePropertyGrid>(dialog);
            const wxPGProperty* row = grid.GetPropertyByLabel("Show boost control");
            const int middle = grid.GetRowHeight() / 2;
            click(grid, wxPoint(grid.GetSplitterPosition() + middle, row->GetY() + middle));
            screenshot(dialog, "available-strategies");
            clickButton(dialog, button);
        });
        choose(eCommandId::AvailableStrategies);
    }
};

TEST_F(StrategiesDialog, OkHidesTheBranchForGoodAndCancelChangesNothing)
{
    g_appConfig.setOption(eOption::StrategyVvt, 5);
    ASSERT_TRUE(start());
    untickBoostAndPress("Cancel");
    EXPECT_TRUE(g_appConfig.isEnabled(eOption::StrategyBoost));
    EXPECT_NO_THROW(findTreeItem("Boost|Boost target 1"));

    untickBoostAndPress("OK");
    EXPECT_ANY_THROW(findTreeItem("Boost|Boost target 1"));
    // Switches the option on in memory only, so that it can read as off after load() only if OK
    // had saved it. The other strategy went in as 5 and comes back as 1.
    g_appConfig.setOption(eOption::StrategyBoost, 1);
    g_appConfig.load();
    EXPECT_FALSE(g_appConfig.isEnabled(eOption::StrategyBoost));
    EXPECT_EQ(g_appConfig.getOption(eOption::StrategyVvt), 1);
}

} // namespace
