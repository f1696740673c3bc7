// Label: displays
#include "Application/Displays/TuneView.h"

#include <gmock/gmock.h>

namespace {

TEST(TuneLayout, EveryPointFallsOnTheBarOrOnATileOfTheGrid)
{
    // The height of 240 is split into four bands of 60: the bar on top and three rows of four
    // tiles, each 100 wide.
    const eTuneLayout layout{{400, 240}, 4, 3};
    // The bar still owns the point at 60, so the first row of tiles starts at 61.
    EXPECT_EQ(layout.slotAt({200, 60}), std::nullopt);
    EXPECT_EQ(layout.slotAt({200, 61}), 2);
    EXPECT_EQ(layout.slotAt({-1, 120}), 5);
    EXPECT_EQ(layout.slotAt({400, 240}), 13);
    // Tile 11 is in column 3 and row 2, so it starts at 3 * 100 and 60 + 2 * 60.
    EXPECT_EQ(layout.tileRect(11), (eRect{300, 180, 100, 60}));
    EXPECT_EQ((eTuneLayout{{0, 0}}).slotAt({1, 1}), std::nullopt);
}

TEST(TuneLayout, FontsGrowWithTheTilesWithinLimits)
{
    EXPECT_DOUBLE_EQ((eTuneLayout{{400, 250}}).fontScale(1), 0.8);
    EXPECT_DOUBLE_EQ((eTuneLayout{{2000, 500}, 3, 4}).fontScale(2), 0.6);
    // A tenth of the first size would give 0.08 and ten times that size would give 8, so 0.3 and 2
    // are the limits.
    EXPECT_DOUBLE_EQ((eTuneLayout{{40, 25}}).fontScale(1), 0.3);
    EXPECT_DOUBLE_EQ((eTuneLayout{{4000, 2500}}).fontScale(1), 2);
}

TEST(Mixture, PointersAndTexts)
{
    // Positions are held between 0.25 and 0.974, with 0.612 for lambda 1 and AFR 12. The AFR
    // target is the measured AFR scaled by target over measured lambda: 10 * 0.8 / 1.0 = 8.
    // Without a usable target its pointer rests on the value's. Green falls from 255 with the
    // distance between the pointers, so 0.0905 gives 165, and it stops at 30.
    const struct {
        eMixtureInputs inputs;
        bool showAfr;
        eMixturePointer value;
        eMixturePointer target;
        int green;
    } cases[] = {
        {{}, false, {"---", 0.612}, {"---", 0.612}, 255},
        {{0.5F, 1.6F, {}}, false, {"0.50", 0.25}, {"1.60", 0.974}, 30},
        {{0.9F, 1.0F, {}}, false, {"0.90", 0.5215}, {"1.00", 0.612}, 165},
        {{1.0F, 0.8F, 10.0F}, true, {"10.0", 0.4672}, {"8.0", 0.3224}, 111},
        {{0.05F, 0.8F, 1.0F}, true, {"1.0", 0.25}, {"---", 0.25}, 255},
        {{0.4F, 0.8F, 20.0F}, true, {"20.0", 0.974}, {"---", 0.974}, 255},
        {{1.0F, 0.0F, 12.0F}, true, {"12.0", 0.612}, {"---", 0.612}, 255},
    };
    for (const auto& [inputs, showAfr, value, target, green] : cases) {
        const eMixture mixture = eMixture::of(inputs, showAfr);
        EXPECT_EQ(mixture.value.text, value.text);
        EXPECT_EQ(mixture.target.text, target.text);
        EXPECT_NEAR(mixture.value.position, value.position, 1e-4) << value.text;
        EXPECT_NEAR(mixture.target.position, target.position, 1e-4) << value.text;
        EXPECT_EQ(mixture.deviationColour().green, green) << value.text;
    }
}

} // namespace
