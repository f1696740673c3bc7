// Label: model
#include "support/RecordingLink.h"

#include <gtest/gtest.h>

// Checks feature masks against a link that exists only inside the inner block, and then that its
// features are gone with it. An excluded mask rejects only if the link has all of its bits: with
// features 5, mask 4 rejects but 6 passes. An included mask needs every bit, so 5 passes and 6
// does not.
TEST(EcuLink, FeatureMasksAreTestedAgainstTheInstalledLink)
{
    {
        eRecordingLink link;
        link.features = 0b0101;
        struct eCase {
            unsigned excluded, included;
            bool passes;
        };
        for (const auto [excluded, included, passes] : std::initializer_list<eCase>{
                 {0, 0, true}, {4, 0, false}, {6, 0, true}, {0, 5, true}, {0, 6, false}, {256, 256, true}})
            EXPECT_EQ(ecuLink().checkFeatureFlags(excluded, included), passes) << excluded << ' ' << included;
    }
    EXPECT_FALSE(ecuLink().isConnected());
    EXPECT_FALSE(ecuLink().checkFeatureFlags(0, 4));
}
