// Label: tree
#include "UI/Widgets/NumberCtrl.h"
#include "support/gui/WindowFixture.h"

#include <wx/panel.h>

namespace {

using NumberCtrl = eWindowFixture;

TEST_F(NumberCtrl, TakesOnlyWholeNumbersAndClampsOnEnter)
{
    auto& field = show(new wxNumberCtrl(&host()), {120, 32});
    EXPECT_EQ(field.GetValue(), "");

    const struct {
        int minimum;
        const char* before;
        const char* keys;
        const char* after;
    } cases[] = {
        {0, "0", "5", "5"},    {0, "", "-4a.+!2", "42"},  {0, "", "250\n", "100"},
        {-10, "", "-5", "-5"}, {-10, "", "-15\n", "-10"}, {0, "", "99999999999999999999\n", "100"},
    };
    for (const auto& test : cases) {
        field.setRange(100, test.minimum);
        field.ChangeValue(test.before);
        field.SetInsertionPointEnd();
        type(test.keys);
        EXPECT_EQ(field.GetValue(), test.after) << test.keys;
    }
}

TEST_F(NumberCtrl, ClampsWhenTheFocusLeavesAndMayShowAValueAsEmpty)
{
    auto* panel = new wxPanel(&host());
    auto* field = new wxNumberCtrl(panel);
    auto* other = new wxNumberCtrl(panel);
    other->Move(0, 40);
    show(panel, {200, 100});

    field->setRange(0, 100);
    focus(*field);
    type("250");
    press("Tab");
    EXPECT_EQ(field->getIntValue(), 100);

    other->setEmptyValue(-1);
    other->setValue(-1);
    EXPECT_EQ(other->GetValue(), "");
    EXPECT_EQ(other->getIntValue(), -1);
}

} // namespace
