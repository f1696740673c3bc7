// Label: foundation
#include "Common/Text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, SplittingTrimsAndKeepsEmptyParts)
{
    EXPECT_THAT(splitString("a, b,,c", ','), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(splitString("  a ; b\t;  ", ';'), ElementsAre("a", "b", ""));
    EXPECT_THAT(splitString(" a b\n", ' '), ElementsAre("a", "b"));
    EXPECT_THAT(splitString(" \t\n", ','), ElementsAre());
}

TEST(Text, JoiningSkipsOnlyLeadingEmptyTexts)
{
    EXPECT_EQ(joinStrings(std::vector<wxString>{"", "", "a", "", "b", ""}, ','), "a,,b,");
}

TEST(Text, PaddingNeverCuts)
{
    EXPECT_EQ(padStringRight("ab", 4), "ab  ");
    EXPECT_EQ(padStringRight("abc", 2), "abc");
}

TEST(Text, TheTeensOfEveryHundredTakeTheThirdPluralForm)
{
    EXPECT_EQ(pluralForm(1, "one", "few", "many"), "one");
    for (const unsigned count : {2, 3, 4, 22, 104, 122})
        EXPECT_EQ(pluralForm(count, "one", "few", "many"), "few") << count;
    for (const unsigned count : {0, 5, 11, 12, 14, 21, 25, 112, 114, 1013})
        EXPECT_EQ(pluralForm(count, "one", "few", "many"), "many") << count;
}

TEST(Text, Latin1KeepsEveryByte)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(toLatin1(fromLatin1(bytes)), bytes);
    EXPECT_EQ(toLatin1(L"Łó"), "?\xF3");
}

TEST(Text, NaturalOrderComparesDigitRunsWhole)
{
    const std::vector<std::tuple<const char*, const char*, int>> cases{
        {"file2", "file10", -1},
        {"a007", "a7", 0},
        {"a0", "a00", 0},
        {"a1b", "a01c", -1},
        {"a1", "a1b", -1},
        {"", "a", -1},
        {"x1", "x4294967297", -1},
        {"x2147483647", "x2147483648", -1},
        {"99999999999999999999998", "99999999999999999999999", -1},
        {"1.10", "1.9", 1},
    };
    for (const auto& [a, b, order] : cases) {
        SCOPED_TRACE(std::string(a) + " against " + b);
        EXPECT_EQ(naturalCompare(a, b), order);
        EXPECT_EQ(naturalCompare(b, a), -order);
        EXPECT_EQ(naturalCompareWide(a, b), order);
        EXPECT_EQ(naturalCompareWide(b, a), -order);
    }
    EXPECT_EQ(naturalCompare("a", "B"), 1);
    EXPECT_EQ(naturalCompareNoCase("a", "B"), -1);
    EXPECT_EQ(naturalCompareWideNoCase("Map 02x", "mAP 2X"), 0);
}
