// How numbers are read from text and written into it.
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace conversion;

namespace
{

const std::string Zeros400(400, '0');
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct LeadingValueCase {
    std::string text;
    double value;
};

TEST(LeadingValue, ReadsTheNumberTheTextBeginsWith)
{
    const LeadingValueCase cases[] = {
        // plain numbers
        { "21", 21 },
        { "-44", -44 },
        { "+21", 21 },
        { "21.5", 21.5 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "1e3", 1000 },
        { "1E3", 1000 },
        { "2.5e-1", 0.25 },
        { "-.5e+2", -50 },
        // blanks, tabs and line feeds are dropped wherever they stand
        { "1 2", 12 },
        { "  7", 7 },
        { "7  ", 7 },
        { "\t1\n2 ", 12 },
        { "- 5", -5 },
        { "1 e 3", 1000 },
        // reading stops at the first character that cannot continue the number
        { "21a", 21 },
        { "1,5", 1 },
        { "12-", 12 },
        { "1.2.3", 1.2 },
        { "1e", 1 },
        { "1e+", 1 },
        { "1e-x", 1 },
        { "1ee3", 1 },
        { "1d3", 1 },
        { "\r1", 0 }, // a carriage return is not a blank
        // no number at the start reads 0
        { "", 0 },
        { "abc", 0 },
        { "-", 0 },
        { ".", 0 },
        { "e3", 0 },
        { "--1", 0 },
        { "+-1", 0 },
        { "&H10", 0 },
        { "１２", 0 }, // full-width digits
        { "0x10", 0 },
        { "inf", 0 },
        { "nan", 0 },
        // beyond what a double holds: too large is infinite, too small is zero
        { "1e999", Infinity },
        { "-1e999", -Infinity },
        { "1" + Zeros400, Infinity },
        { "1" + Zeros400 + "e-5", Infinity },
        { "1e99999999999999999999", Infinity },
        { "1e-400", 0 },
        { "0." + Zeros400 + "1", 0 },
        { "0." + Zeros400 + "1e5", 0 },
        { "1e-99999999999999999999", 0 },
        { "4e-324", std::numeric_limits<double>::denorm_min() },
        { "1" + Zeros400 + "e-500", 1e-100 },
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text.size() < 40 ? text : text.substr(0, 40) + "...");
        EXPECT_EQ(LeadingValue(text), value);
    }
}

TEST(LeadingValue, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(LeadingValue("-0")));
    EXPECT_TRUE(std::signbit(LeadingValue("-1e-400")));
    EXPECT_FALSE(std::signbit(LeadingValue("1e-400")));
}

struct IsNumberTextCase {
    std::string text;
    bool isNumber;
};

TEST(IsNumberText, AcceptsOneNumberBetweenBlanks)
{
    const IsNumberTextCase cases[] = {
        // one number, blanks around it allowed
        { "21", true },
        { " 21 ", true },
        { "  7", true },
        { "7  ", true },
        { "+21", true },
        { "-21", true },
        { "21.5", true },
        { ".5", true },
        { "5.", true },
        { "1e3", true },
        { "1E-3", true },
        { "-.5e+2", true },
        // nothing, or no digit
        { "", false },
        { "   ", false },
        { "-", false },
        { "+", false },
        { ".", false },
        { "e3", false },
        // more than one number, or anything else around it
        { "21a", false },
        { "5x", false },
        { "1 2", false },
        { "1e", false },
        { "1e+", false },
        { "1.2.3", false },
        { "--1", false },
        { "5-", false },
        { "(5)", false },
        // other blanks and notations are not taken
        { "\t21", false },
        { "21\n", false },
        { "21\r", false },
        { "\xE3\x80\x80"
          "21",
            false }, // ideographic space
        { "1,000", false },
        { "１２", false },
        { "&H10", false },
        { "&O17", false },
        { "1d3", false },
        { "¥100", false },
    };
    for (const auto &[text, isNumber] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsNumberText(text), isNumber);
    }
}

TEST(Floor, GoesDownToAnInteger)
{
    const std::pair<double, double> cases[] = {
        { 2.7, 2 },
        { -0.5, -1 },
        { -2, -2 },
        { 0, 0 },
        { 1e9 + 0.5, 1e9 },
        { -1e9 - 0.5, -1e9 - 1 },
    };
    for (const auto &[x, floor] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Floor(x), floor);
    }
}

TEST(RoundToInt32, SendsTiesToEven)
{
    const std::pair<double, std::int32_t> cases[] = {
        // ties
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { 3.5, 4 },
        { 4.5, 4 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { 1e9 + 0.5, 1'000'000'000 },
        // not ties
        { 2.4, 2 },
        { 2.6, 3 },
        { 0.49999999999999994, 0 },
        { -2.6, -3 },
        // the ends of the range
        { 2147483647.0, 2147483647 },
        { -2147483648.0, -2147483647 - 1 },
    };
    for (const auto &[x, rounded] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(RoundToInt32(x), rounded);
    }
}

TEST(SignedNumberText, PutsABlankBeforeZeroAndPositives)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        { 0, " 0" },
        { 142, " 142" },
        { 1988, " 1988" },
        { -1, "-1" },
        { -44, "-44" },
        { 2147483647, " 2147483647" },
        { -2147483647 - 1, "-2147483648" },
        // The Heisei year of the lowest 32-bit Western year, which needs more than 32 bits
        { -2147483648LL - 1988, "-2147485636" },
    };
    for (const auto &[n, text] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(SignedNumberText(n), text);
    }
}

} // namespace
