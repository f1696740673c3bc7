// Label: foundation
#include "Common/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

TEST(Numbers, AnIntegerIsTheWholeTextAndFits32Bits)
{
    EXPECT_EQ(parseInt("  +12"), 12);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(parseInt64("-9223372036854775808"), INT64_MIN);
    for (const char* text : {"12 ", "12abc", "abc", "", "0x10", "1.0", "2147483648", "4294967297"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    for (const char* text : {"9223372036854775808", "99999999999999999999", "1 "})
        EXPECT_EQ(parseInt64(text), std::nullopt) << text;
}

TEST(Numbers, OnlyZeroAndOneAreTruthValues)
{
    EXPECT_EQ(parseBool("1"), true);
    EXPECT_EQ(parseBool("0"), false);
    for (const char* text : {"true", " 1", "01", "", "2"})
        EXPECT_EQ(parseBool(text), std::nullopt) << text;
}

TEST(Numbers, ARealIsTheWholeTextAndFinite)
{
    EXPECT_EQ(parseDouble(" -1.5e2"), -150);
    for (const char* text : {"abc", "1.5x", "1.5 ", "", "nan", "inf", "-infinity", "1e999"})
        EXPECT_EQ(parseDouble(text), std::nullopt) << text;
}

TEST(Numbers, OnlyTypedNumbersMayHaveAComma)
{
    EXPECT_EQ(parseDouble("-1,5"), std::nullopt);
    EXPECT_EQ(parseTypedNumber(" -1,5 "), -1.5);
    EXPECT_EQ(parseTypedNumber("1,000.5"), std::nullopt);
}

TEST(Numbers, Formatting)
{
    EXPECT_EQ(formatFixed(-1234.5678, 2), "-1234.57");
    EXPECT_EQ(formatFixed(3, 2), "3.00");
    EXPECT_EQ(formatFixed(1.25, -3), "1");
    EXPECT_EQ(formatShortest(0.1F), "0.1");
    for (const long long value : {0LL, 7LL, -7LL, 1234LL, static_cast<long long>(std::numeric_limits<int>::min()),
                                  std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()})
        EXPECT_EQ(formatInteger(value), wxString::Format("%lld", value));

    using eLimits = std::numeric_limits<double>;
    for (const double value : {0.1 + 0.2, 1e-7, eLimits::lowest(), eLimits::min()})
        EXPECT_EQ(parseDouble(formatShortest(value)), value);
    EXPECT_EQ(parseDouble(formatFixed(eLimits::lowest(), 1000)), eLimits::lowest());
}
