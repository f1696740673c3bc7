// Label: loggraph
#include "UI/LogGraph/TopLabels.h"
#include "support/gui/WindowFixture.h"

namespace {

using TopLabels = eWindowFixture;

// Used for the labels and again when a shown text is measured, so both widths refer to the same
// font.
constexpr eTextStyle kStyle{9, true, 0x336699, 0xFFFFFF};

// The third field tells the sides apart: a left label puts its value before the caption, a right
// one after it, so each value stands at the pane's outer edge.
eTopLabel left(const wxString& value, const wxString& caption)
{
    return {value, caption, true, kStyle};
}
eTopLabel right(const wxString& value, const wxString& caption)
{
    return {value, caption, false, kStyle};
}

// Accepts three full stops as well as the single character, so the tests do not depend on which
// one marks a cut.
bool endsInEllipsis(const wxString& text)
{
    return text.EndsWith("...") || text.EndsWith(L"\u2026");
}

TEST_F(TopLabels, InANarrowPaneTheyShareTheWidthAndKeepTheirValues)
{
    eTextSprites sprites;
    constexpr int kWidth = 330;
    struct eCase {
        eTopLabel left;
        eTopLabel right;
        /// Which ones stay whole.
        bool leftWhole;
        bool rightWhole;
    };
    for (const eCase& test : {
             eCase{left("1.400", L"Lambda (\u03bb)[25Hz]"), right("1.400", L"Lambda target (\u03bb)[25Hz]"), false,
                   false},
             eCase{left("24.00", "Injectors pulse width (ms)[25Hz]"), right("140.0", "VE (%)[25Hz]"), false, true},
             eCase{left("300", "MAP (kPa)[100Hz]"), right("60.0", "Ignition angle advance before top centre (deg)"),
                   true, false},
             eCase{left("", "Engine state and a long list caption"), right("", "Another long list caption here"), false,
                   false},
         }) {
        const auto shown = layTopLabels(sprites, {test.left, test.right}, kWidth);
        // Both must be present before they are dereferenced below, so a failure here ends the
        // test.
        ASSERT_TRUE(shown[0] && shown[1]);
        const eShownLabel& one = *shown[0];
        const eShownLabel& two = *shown[1];
        const wxString trace = one.text + " | " + two.text;
        EXPECT_FALSE(one.box.Intersects(two.box)) << trace;
        EXPECT_GE(one.box.x, 0) << trace;
        EXPECT_LE(two.box.GetRight(), kWidth) << trace;
        // The box must fit the text as shown after any cut, not the full label.
        EXPECT_EQ(one.box.width, sprites.get(one.text, kStyle).logicalSize().x) << trace;

        EXPECT_TRUE(one.text.StartsWith(test.left.value)) << trace;
        EXPECT_TRUE(two.text.EndsWith(test.right.value)) << trace;
        for (const auto& [label, text, whole] :
             {std::tuple(test.left, one.text, test.leftWhole), std::tuple(test.right, two.text, test.rightWhole)}) {
            if (whole) {
                EXPECT_EQ(text, label.joined(label.caption));
            } else {
                // Takes the value and its separating space away to leave the caption: "1.400
                // Lam..." becomes "Lam...". On the right the value stands last, so the ellipsis is
                // at the end only once both are gone.
                wxString caption = text;
                // Replace must not be given an empty string to search for.
                if (!label.value.empty())
                    caption.Replace(label.value, "", false);
                caption.Trim().Trim(false);
                EXPECT_TRUE(endsInEllipsis(caption)) << trace;
                // At least three characters of the caption have to survive: of "La..." the first
                // three are "La.", which does not begin "Lambda".
                EXPECT_TRUE(label.caption.StartsWith(caption.Left(3))) << trace;
            }
        }
    }
}

TEST_F(TopLabels, InAWidePaneOrAloneTheyStayWhole)
{
    eTextSprites sprites;
    const eTopLabel lambda = left("1.400", L"Lambda (\u03bb)[25Hz]");
    const eTopLabel target = right("1.400", L"Lambda target (\u03bb)[25Hz]");
    const auto wide = layTopLabels(sprites, {lambda, target}, 1000);
    ASSERT_TRUE(wide[0] && wide[1]);
    EXPECT_EQ(wide[0]->text, L"1.400 Lambda (\u03bb)[25Hz]");
    EXPECT_EQ(wide[1]->text, L"Lambda target (\u03bb)[25Hz] 1.400");
    EXPECT_EQ(wide[0]->box.x, kLabelInset);
    // GetRight is the last column inside the box, so adding 1 gives its outer edge and the same
    // inset as on the left.
    EXPECT_EQ(wide[1]->box.GetRight() + 1, 1000 - kLabelInset);

    // A label without a neighbour has the whole width.
    const auto alone = layTopLabels(sprites, {std::nullopt, target}, 330);
    // Results keep the places of the labels, so an absent label leaves its place empty.
    EXPECT_FALSE(alone[0]);
    ASSERT_TRUE(alone[1]);
    EXPECT_EQ(alone[1]->text, target.joined(target.caption));

    // Too narrow for any of the caption: the values alone.
    const auto tiny = layTopLabels(sprites, {lambda, target}, 100);
    ASSERT_TRUE(tiny[0] && tiny[1]);
    EXPECT_FALSE(tiny[0]->box.Intersects(tiny[1]->box));
    EXPECT_EQ(tiny[0]->text, "1.400");
    EXPECT_EQ(tiny[1]->text, "1.400");
}

} // namespace
