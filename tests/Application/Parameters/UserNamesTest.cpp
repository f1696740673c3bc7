// Label: model
#include "Application/Parameters/UserNames.h"

#include <gtest/gtest.h>

namespace {

TEST(UserNames, ANameTakesUpToSixteenLatin1Characters)
{
    eUserNames names;
    names.setUserName(1, "Next");
    names.setUserName(0, "abcdefghijklmnopqrst");
    EXPECT_EQ(names.getUserName(0), "abcdefghijklmnop");
    EXPECT_EQ(names.getUserName(1), "Next");
    names.setUserName(0, L"Łü");
    EXPECT_EQ(names.getUserName(0), L"ÿü");
    // The new name has two characters, and the d of the old one is still there behind its end, so
    // code that compares or sends the block meets such leftovers.
    EXPECT_EQ(names.block[3], 'd');

    const auto before = names.block;
    for (const int slot : {-1, eUserNames::kSlotCount}) {
        names.setUserName(slot, "Nowhere");
        EXPECT_EQ(names.getUserName(slot), "");
    }
    EXPECT_EQ(names.block, before);
}

TEST(UserNames, EveryChangeMarksItsPageAndNothingElseDoes)
{
    eUserNames names;
    // The texts are written one after the other to the same slot, so each is judged against the
    // one before. Slot 3 lies on page 1, hence 0b10.
    for (const auto& [text, marks] :
         {std::pair{"Horn", true}, {"Horn", false}, {"Born", true}, {"Bor", true}, {"", true}, {"", false}}) {
        names.dirtyPages.reset();
        names.setUserName(3, text);
        EXPECT_EQ(names.dirtyPages, marks ? 0b10 : 0) << text;
    }
}

TEST(UserNames, ACaptionFindsItsOwnChannel)
{
    eUserNames names;
    ASSERT_EQ(eUserNames::defaultNames().size(), eUserNames::kSlotCount);
    for (int slot = 0; slot < eUserNames::kSlotCount; ++slot)
        names.setUserName(slot, std::to_string(slot));
    for (int slot = 0; const wxString& channel : eUserNames::defaultNames())
        EXPECT_EQ(names.getLabelWithUserName(channel, eLabelStyle::UserNameFirst),
                  std::to_string(slot++) + ", " + channel);

    names.setUserName(7, "");
    // A caption may go on after the channel's name, and CAN switch 12 must not be taken for CAN
    // switch 1. With slot 7 emptied, Aux 2 comes back unchanged.
    for (const auto& [caption, suffix] : {std::pair{"CAN switch 12 inverted", " (74)"},
                                          {"Aux 1 (5A, G21)", " (6)"},
                                          {"Analog input CAN 1 raw", ""},
                                          {"Aux 2", ""},
                                          {"None", ""}})
        EXPECT_EQ(names.getLabelWithUserName(caption, eLabelStyle::UserNameLast), wxString(caption) + suffix);
}

TEST(UserNames, TheOldLayoutMakesRoomForTheNewChannels)
{
    eUserNames names;
    for (int slot = 0; slot < eUserNames::kSlotCount; ++slot)
        names.setUserName(slot, std::to_string(slot));
    names.dirtyPages.reset();
    names.upgradeLayout();
    // Slots 36 to 39 and 79 to 82 are the new ones. Names from 36 on move up by 4 and those from
    // 75 on by 8, so 78 lands in 86.
    for (const auto& [slot, name] :
         {std::pair{35, "35"}, {36, ""}, {39, ""}, {40, "36"}, {78, "74"}, {79, ""}, {82, ""}, {83, "75"}, {86, "78"}})
        EXPECT_EQ(names.getUserName(slot), name) << slot;
    EXPECT_TRUE(names.dirtyPages.all());
}

TEST(UserNames, ImplausibleNamesAreEmptiedButNotInTheEcu)
{
    eUserNames names;
    // Of the two names with an accent, the one that fills all 16 characters is emptied; of the two
    // with a tab, the one that has it inside.
    for (const auto& [name, kept] :
         {std::pair{L"É123456789abcdef", false}, {L"Égr", true}, {L"ab\tcd", false}, {L"\t123456789abcdef", true}}) {
        names.setUserName(86, name);
        // Writing the name has marked its page, so the marks are cleared to show that
        // sanitizeNames sets none.
        names.dirtyPages.reset();
        names.sanitizeNames();
        EXPECT_EQ(names.getUserName(86), kept ? name : L"");
        EXPECT_TRUE(names.dirtyPages.none());
    }
}

} // namespace
