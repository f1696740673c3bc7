// Label: foundation
#include "Common/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

TEST(Numbers, AnIntegerIsTheWholeTextAndFits32Bits)
{
    EXPECT_EQ(textToInt("  +12", -1), 12);
    EXPECT_EQ(textToInt("-2147483648", -1), INT_MIN);
    for (const char* text : {"12 ", "12abc", "", "0x10", "1.0", "2147483648", "4294967297", "99999999999999999999"})
        EXPECT_EQ(textToInt(text, -1), -1) << text;

    int value = 7;
    EXPECT_FALSE(textToIntChecked("12abc", value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(textToIntChecked("abc", value));
    EXPECT_EQ(value, 0);
}

TEST(Numbers, OnlyZeroAndOneAreTruthValues)
{
    EXPECT_TRUE(textToBool("1", false));
    EXPECT_FALSE(textToBool("0", true));
    for (const char* text : {"true", " 1", "01", ""}) {
        EXPECT_TRUE(textToBool(text, true)) << text;
        EXPECT_FALSE(textToBool(text, false)) << text;
    }
}

TEST(Numbers, ARefusedRealLeavesItsReadableStart)
{
    double wide = 9;
    EXPECT_FALSE(textToDouble("abc", wide));
    EXPECT_EQ(wide, 9);
    EXPECT_FALSE(textToDouble("1,5", wide));
    EXPECT_EQ(wide, 1);
    EXPECT_EQ(textToDoubleOr("1.5", 9), 1.5);
    EXPECT_EQ(textToDoubleOr("1.5x", 9), 9);

    float narrow = 9;
    EXPECT_FALSE(textToFloat("abc", narrow));
    EXPECT_EQ(narrow, 0);
    EXPECT_EQ(textToFloatOr("1e39", 2.5F), 2.5F);
}

TEST(Numbers, NoReaderYieldsANonFiniteValue)
{
    for (const char* text : {"nan", "inf", "-infinity", "1e999"}) {
        EXPECT_EQ(parseDouble(text), std::nullopt) << text;
        EXPECT_EQ(textToDoubleOr(text, 3), 3) << text;
    }
}

TEST(Numbers, OnlyTypedNumbersMayHaveAComma)
{
    EXPECT_EQ(parseDouble("-1,5"), std::nullopt);
    EXPECT_EQ(parseTypedNumber(" -1,5 "), -1.5);
    EXPECT_EQ(parseTypedNumber("1,000.5"), std::nullopt);
}

TEST(Numbers, HexadecimalNeedsItsPrefix)
{
    for (const char* text : {"", "12", "0x1f", "0XaB"})
        EXPECT_TRUE(isNumberText(text)) << text;
    for (const char* text : {"0X", "0xg1", "1.0", "-1", " 1", "1f"})
        EXPECT_FALSE(isNumberText(text)) << text;

    const std::vector<std::pair<const char*, int>> cases{
        {"0x10", 16}, {"010", 10}, {"0x", 0}, {"12ab", 12}, {"0xFFFFFFFF", INT_MAX}, {"-9999999999", INT_MIN}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseIntText(text), value) << text;
}

TEST(Numbers, Formatting)
{
    EXPECT_EQ(formatScaledInt(1234, 0), "1234");
    EXPECT_EQ(formatScaledInt(-5, 1), "-0.5");
    EXPECT_EQ(formatScaledInt(1234, 2), "12.34");
    EXPECT_EQ(formatScaledInt(1234, 5), "1.234");
    EXPECT_EQ(formatScaledInt(1234, -1), "1.234");
    EXPECT_EQ(formatShortest(0.1F), "0.1");

    using eLimits = std::numeric_limits<double>;
    for (const double value : {0.1 + 0.2, 1e-7, eLimits::lowest(), eLimits::min()})
        EXPECT_EQ(parseDouble(formatShortest(value)), value);
    EXPECT_EQ(parseDouble(formatFixed(eLimits::lowest(), 1000)), eLimits::lowest());
}
