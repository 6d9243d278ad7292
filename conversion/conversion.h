// The year conversion: the five calendars, how numbers are read from and written into text,
// and how an input becomes the five result sentences and the copy-all text.
//
// Toolkit-free and stateless: UTF-8 text in and out, no locale consulted anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace conversion
{

// One calendar: its label as the user sees it, the Western year of its year 0, and the phrase
// that introduces its year inside a result sentence.
struct Calendar {
    std::string_view label;
    std::int32_t offset;
    std::string_view phrase;
};

// The five calendars; a calendar's index here is also the index of its option button and of
// its result box in the window. Their number is this table's size, written nowhere else.
inline constexpr auto CalendarTable = std::to_array<Calendar>({
    { "明治", 1867, "年は明治" },
    { "大正", 1911, "年は大正" },
    { "昭和", 1925, "年は昭和" },
    { "平成", 1988, "年は平成" },
    { "西暦", 0, "年は西暦" },
});

// A row of CalendarTable, stored in 8 bits as the design stores it.
using CalendarIndex = std::uint8_t;
static_assert(CalendarTable.size() - 1 <= std::numeric_limits<CalendarIndex>::max());

// One text for each calendar, in the table's order: the result sentences, or the result boxes'
// texts.
using CalendarTexts = std::array<std::string, CalendarTable.size()>;

inline constexpr std::string_view SentenceEnding = "年です";

// The value of the number the text begins with. Blanks, tabs and line feeds are dropped from
// the whole text first, wherever they stand ("1 2" reads 12). The number is an optional sign,
// digits with at most one '.', and an optional exponent (e or E, optional sign, digits); an
// exponent mark without digits after it ends the number before the mark. Anything after the
// number is ignored ("21a" reads 21). A text that does not begin with a number reads 0.
// Too large for a double reads as infinity with the number's sign; too small reads as zero.
[[nodiscard]] double LeadingValue(std::string_view text);

// Whether the text, apart from blanks (U+0020) before and after it, is exactly one number of
// the form LeadingValue reads, with at least one digit. Says nothing about the value.
[[nodiscard]] bool IsNumberText(std::string_view text);

// The greatest integer not greater than x.
[[nodiscard]] double Floor(double x);

// The integer nearest to x, a tie going to the even one. x must lie within the 32-bit range.
[[nodiscard]] std::int32_t RoundToInt32(double x);

// The decimal digits of n behind a blank when n is 0 or more, or behind '-' when it is
// negative: " 142", " 0", "-44". Wide enough for a year in any calendar of any 32-bit Western
// year.
[[nodiscard]] std::string SignedNumberText(std::int64_t n);

struct Years {
    std::int32_t Seireki; // the Western year the input denotes
    std::int32_t Nendai; // the entered number, rounded to a whole year

    friend bool operator==(const Years &, const Years &) = default;
};

// The years that the input text denotes when read in calendar `index`, or nothing when the text
// cannot be used: its leading value's floor lies outside -1,000,000,000 .. 1,000,000,000 (too
// large for a double included), it is not a number text, or the index is not a calendar's.
// The entered number is rounded once, and the Western year is derived from that whole year.
[[nodiscard]] std::optional<Years> ReadInput(std::string_view text, CalendarIndex index);

// The five result sentences, in calendar order: for calendar i, the selected calendar's label,
// the entered year, calendar i's phrase, the year in calendar i, and the sentence ending.
[[nodiscard]] CalendarTexts ResultTexts(
    std::string_view label, std::int32_t Seireki, std::int32_t Nendai);

// The five texts as five lines, CR LF between them and nothing after the last; taken as they
// are, empty ones included.
[[nodiscard]] std::string JoinResults(const CalendarTexts &texts);

} // namespace conversion
