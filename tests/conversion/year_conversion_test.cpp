// From the input text to the years, the result sentences and the copy-all text.
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace conversion;

namespace conversion
{

// Lets a failing expectation show the years rather than their bytes.
void PrintTo(const Years &years, std::ostream *os)
{
    *os << "Seireki " << years.Seireki << ", Nendai " << years.Nendai;
}

} // namespace conversion

namespace
{

enum Index : std::uint8_t { Meiji, Taisho, Showa, Heisei, Western };

struct ReadInputCase {
    std::string text;
    std::uint8_t index;
    std::optional<Years> years;
};

TEST(ReadInput, GivesTheWesternYearAndTheEnteredYear)
{
    const ReadInputCase cases[] = {
        // year 0 of each calendar is its offset
        { "0", Meiji, Years { 1867, 0 } },
        { "0", Taisho, Years { 1911, 0 } },
        { "0", Showa, Years { 1925, 0 } },
        { "0", Heisei, Years { 1988, 0 } },
        { "0", Western, Years { 0, 0 } },
        { "21", Heisei, Years { 2009, 21 } },
        { " 21 ", Heisei, Years { 2009, 21 } },
        { "-44", Taisho, Years { 1867, -44 } },
        { "1e3", Western, Years { 1000, 1000 } },
        // fractions round to the nearest year, ties to even, once: the Western year follows it
        { "21.4", Heisei, Years { 2009, 21 } },
        { "21.6", Heisei, Years { 2010, 22 } },
        { "2.5", Western, Years { 2, 2 } },
        { "1.5", Meiji, Years { 1869, 2 } },
        { "1.5", Taisho, Years { 1913, 2 } },
        { "1.5", Showa, Years { 1927, 2 } },
        { "1.5", Heisei, Years { 1990, 2 } },
        { "1.5", Western, Years { 2, 2 } },
        { "2.5", Meiji, Years { 1869, 2 } },
        { "-0.5", Showa, Years { 1925, 0 } },
        { "-1.5", Taisho, Years { 1909, -2 } },
        { "0.49999999999999994", Meiji, Years { 1867, 0 } },
        // the range gate's bounds belong to the range
        { "1e9", Western, Years { 1'000'000'000, 1'000'000'000 } },
        { "-1e9", Western, Years { -1'000'000'000, -1'000'000'000 } },
        { "1000000000.5", Western, Years { 1'000'000'000, 1'000'000'000 } },
        { "1000000000.9", Heisei, Years { 1'000'001'989, 1'000'000'001 } },
        { "-1000000000", Meiji, Years { -999'998'133, -1'000'000'000 } },
        // too small for a double is zero, not out of range
        { "1e-400", Heisei, Years { 1988, 0 } },
        { "-1e-400", Western, Years { 0, 0 } },
    };
    for (const auto &[text, index, years] : cases) {
        SCOPED_TRACE(text + " in calendar " + std::to_string(index));
        EXPECT_EQ(ReadInput(text, index), years);
    }
}

TEST(ReadInput, GivesNothingForUnusableInput)
{
    const ReadInputCase cases[] = {
        // outside the range gate
        { "1000000001", Western, std::nullopt },
        { "-1000000000.5", Western, std::nullopt },
        { "1.5e9", Western, std::nullopt },
        { "2e9", Heisei, std::nullopt },
        { "-1.1e9", Heisei, std::nullopt },
        { "1e999", Meiji, std::nullopt },
        { "-1e999", Meiji, std::nullopt },
        // not a number text, even where the leading value would be in range
        { "", Heisei, std::nullopt },
        { "-", Heisei, std::nullopt },
        { "21a", Heisei, std::nullopt },
        { "5x", Western, std::nullopt },
        { "1 2", Western, std::nullopt },
        { "\t5", Western, std::nullopt },
        { "1e", Western, std::nullopt },
        { "1,868", Western, std::nullopt },
        // not a calendar
        { "0", 5, std::nullopt },
        { "0", 255, std::nullopt },
    };
    for (const auto &[text, index, years] : cases) {
        SCOPED_TRACE(text + " in calendar " + std::to_string(index));
        EXPECT_EQ(ReadInput(text, index), years);
    }
}

using Texts = std::array<std::string, 5>;

struct ResultTextsCase {
    std::string_view label;
    std::int32_t Seireki;
    std::int32_t Nendai;
    Texts texts;
};

TEST(ResultTexts, StatesTheYearInEveryCalendar)
{
    const ResultTextsCase cases[] = {
        { "平成", 1988, 0,
            { "平成 0年は明治 121年です", "平成 0年は大正 77年です", "平成 0年は昭和 63年です",
                "平成 0年は平成 0年です", "平成 0年は西暦 1988年です" } },
        { "西暦", 0, 0,
            { "西暦 0年は明治-1867年です", "西暦 0年は大正-1911年です", "西暦 0年は昭和-1925年です",
                "西暦 0年は平成-1988年です", "西暦 0年は西暦 0年です" } },
        { "明治", 1867, 0,
            { "明治 0年は明治 0年です", "明治 0年は大正-44年です", "明治 0年は昭和-58年です",
                "明治 0年は平成-121年です", "明治 0年は西暦 1867年です" } },
        { "西暦", 1988, 1988,
            { "西暦 1988年は明治 121年です", "西暦 1988年は大正 77年です",
                "西暦 1988年は昭和 63年です", "西暦 1988年は平成 0年です",
                "西暦 1988年は西暦 1988年です" } },
        // the entered number is only repeated, even when it is not the selected calendar's year
        { "昭和", 1925, 7,
            { "昭和 7年は明治 58年です", "昭和 7年は大正 14年です", "昭和 7年は昭和 0年です",
                "昭和 7年は平成-63年です", "昭和 7年は西暦 1925年です" } },
        // era years beyond the 32-bit range are written out, not wrapped
        { "西暦", -2147483647 - 1, 0,
            { "西暦 0年は明治-2147485515年です", "西暦 0年は大正-2147485559年です",
                "西暦 0年は昭和-2147485573年です", "西暦 0年は平成-2147485636年です",
                "西暦 0年は西暦-2147483648年です" } },
    };
    for (const auto &[label, Seireki, Nendai, texts] : cases) {
        SCOPED_TRACE(std::string(label) + " " + std::to_string(Nendai));
        EXPECT_EQ(ResultTexts(label, Seireki, Nendai), texts);
    }
}

TEST(ResultTexts, AHalfYearInAnOddEraAgreesWithItself)
{
    const auto years = ReadInput("1.5", Meiji);
    ASSERT_TRUE(years);
    EXPECT_EQ(ResultTexts("明治", years->Seireki, years->Nendai)[Meiji], "明治 2年は明治 2年です");
}

TEST(JoinResults, PutsCrLfBetweenLinesAndNoneAfterTheLast)
{
    const std::pair<Texts, std::string> cases[] = {
        { {}, "\r\n\r\n\r\n\r\n" },
        { { "a", "b", "c", "d", "e" }, "a\r\nb\r\nc\r\nd\r\ne" },
        { { "", "", "", "", "e" }, "\r\n\r\n\r\n\r\ne" },
        { { "a", "", "", "", "" }, "a\r\n\r\n\r\n\r\n" },
        // hand-typed text is taken as it is, line breaks and blanks included
        { { " x ", "1\r\n2", "\n", "平成", "" }, " x \r\n1\r\n2\r\n\n\r\n平成\r\n" },
    };
    for (const auto &[texts, joined] : cases)
        EXPECT_EQ(JoinResults(texts), joined);
}

} // namespace
