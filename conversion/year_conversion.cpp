// From the input text to the years it denotes, and from the years to the result sentences.
#include "conversion/conversion.h"

namespace conversion
{

namespace
{

// Inputs whose floor lies outside these bounds are not used; within them no year overflows.
constexpr double LowestYear = -1'000'000'000;
constexpr double HighestYear = 1'000'000'000;

} // namespace

std::optional<Years> ReadInput(std::string_view text, CalendarIndex index)
{
    if (index >= CalendarTable.size())
        return std::nullopt;
    const double value = LeadingValue(text);
    const double floor = Floor(value);
    if (floor > HighestYear || floor < LowestYear)
        return std::nullopt;
    if (!IsNumberText(text))
        return std::nullopt;
    // Rounded once: the entered year and the Western year are read from the same whole number,
    // so that a sentence never contradicts itself ("明治 2年は明治 2年です" for 1.5, where rounding
    // 1.5 + 1867 on its own would give Meiji 1).
    const std::int32_t Nendai = RoundToInt32(value);
    return Years { Nendai + CalendarTable[index].offset, Nendai };
}

CalendarTexts ResultTexts(std::string_view label, std::int32_t Seireki, std::int32_t Nendai)
{
    const std::string entered = std::string(label) + SignedNumberText(Nendai);
    CalendarTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Calendar &calendar = CalendarTable[i];
        // Wide enough for any Western year, not only those that ReadInput gives.
        const std::int64_t year = std::int64_t { Seireki } - calendar.offset;
        texts[i] = entered;
        texts[i] += calendar.phrase;
        texts[i] += SignedNumberText(year);
        texts[i] += SentenceEnding;
    }
    return texts;
}

std::string JoinResults(const CalendarTexts &texts)
{
    std::string joined = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i) {
        joined += "\r\n";
        joined += texts[i];
    }
    return joined;
}

} // namespace conversion
