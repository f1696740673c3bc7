// Label: tree
#include "Common/Texts.h"
#include "UI/Widgets/NumberCtrl.h"
#include "support/gui/WindowFixture.h"

#include <wx/panel.h>

namespace {

using NumberCtrl = eWindowFixture;

// Types into the number field and checks which characters it takes, how the editing keys and the
// clipboard act on it, and how it judges a number against its range. A number beyond the range
// stays in the field as typed; it is rangedValue() that then gives nothing, and rangeMessage()
// that names the limits.
TEST_F(NumberCtrl, TakesOnlyWholeNumbersAndEnterBendsNothing)
{
    auto& field = show(new wxNumberCtrl(&host()), {120, 32});
    EXPECT_EQ(field.GetValue(), "");

    const struct {
        int minimum;
        const char* before;
        const char* keys;
        const char* after;
    } cases[] = {
        {0, "0", "5", "5"},    {0, "", "-4a.+!2", "42"},  {0, "", "250\n", "250"},
        {-10, "", "-5", "-5"}, {-10, "", "-15\n", "-15"}, {0, "", "99999999999999999999\n", "99999999999999999999"},
    };
    // A lone zero gives way to the next digit, so "0" and 5 make "5". With a minimum of 0 the
    // minus is dropped too, and "-4a.+!2" leaves "42".
    for (const auto& test : cases) {
        field.setRange(100, test.minimum);
        field.ChangeValue(test.before);
        field.SetInsertionPointEnd();
        type(test.keys);
        EXPECT_EQ(field.GetValue(), test.after) << test.keys;
    }
}

TEST_F(NumberCtrl, TakesTheUsualEditingKeys)
{
    auto& field = show(new wxNumberCtrl(&host(), 1000), {120, 32});
    focus(field);
    const struct {
        const char* keys;
        const char* typed;
        const char* after;
    } steps[] = {
        {"Ctrl+A", "5000", "5000"}, {"Ctrl+A", "", "5000"}, {"Ctrl+C", "", "5000"}, {"Delete", "", ""},
        {"Ctrl+V", "", "5000"},     {"Home", "", "5000"},   {"Delete", "", "000"},  {"End", "7", "7"},
        {"Ctrl+A", "", "7"},        {"Ctrl+X", "", ""},     {"Ctrl+V", "", "7"},    {"Home", "1", "17"},
    };
    // Each step goes on from the text, caret and clipboard of the one before. Deleting the first
    // digit of 5000 leaves "000", and a 7 at the end then makes "7".
    for (const auto& step : steps) {
        press(step.keys);
        type(step.typed);
        EXPECT_EQ(field.GetValue(), step.after) << step.keys << " " << step.typed;
    }
}

TEST_F(NumberCtrl, RefusesANumberOutsideItsRangeAndNeverBendsIt)
{
    auto* panel = new wxPanel(&host());
    auto* field = new wxNumberCtrl(panel);
    // Gives Tab a place to go, so that the first field really loses the focus.
    auto* other = new wxNumberCtrl(panel);
    other->Move(0, 40);
    show(panel, {200, 100});

    // The maximum comes first, then the minimum.
    field->setRange(15000, 1000);
    focus(*field);
    type("10005000");
    press("Tab");
    EXPECT_EQ(field->GetValue(), "10005000");
    EXPECT_EQ(field->rangedValue(), std::nullopt);
    EXPECT_THAT(field->rangeMessage().utf8_string(), testing::HasSubstr("from 1000 to 15000"));
    constexpr int kGerman = 4;
    // The language is shared by the whole program, so it is put back after the check.
    const int wasLanguage = getUiLanguage();
    setUiLanguage(kGerman);
    EXPECT_EQ(field->rangeMessage(), formatText(eText::WholeNumberOutOfRange, 1000, 15000)) << "in the user's language";
    setUiLanguage(wasLanguage);
    for (const char* text : {"", "999", "15001", "12.5", "5000x"}) {
        field->ChangeValue(text);
        EXPECT_EQ(field->rangedValue(), std::nullopt) << text;
    }
    for (const char* text : {"1000", "15000", "5000"}) {
        field->ChangeValue(text);
        EXPECT_EQ(field->rangedValue(), std::stoi(text));
    }

    other->setEmptyValue(-1);
    other->setValue(-1);
    EXPECT_EQ(other->GetValue(), "");
    EXPECT_EQ(other->getIntValue(), -1);
    other->setRange(-1, 10);
    // The empty field answers with its own value, -1, and is not held against the minimum of 10.
    EXPECT_EQ(other->rangedValue(), -1);
}

} // namespace
