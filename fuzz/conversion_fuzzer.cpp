// libFuzzer target: arbitrary bytes, taken as text, through every function of the core, checking
// what must hold for any input.
#include "conversion/conversion.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace conversion;

namespace
{

// Aborts on a broken property, which libFuzzer reports as a crash, keeping the input that caused
// it.
void Check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// Plain == takes 0.0 and -0.0 as equal; comparing the sign bits as well makes negative zero a
// distinct value.
bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// A number text means the same to strtod, in the C locale every program starts in.
void CheckNumberText(std::string_view text, double value)
{
    // The spaces at either end are cut, and strtod must then consume everything that is left.
    const std::size_t first = text.find_first_not_of(' ');
    const std::string number(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    char *end = nullptr;
    const double expected = std::strtod(number.c_str(), &end);
    Check(end == number.c_str() + number.size(), "strtod reads the whole number text");
    Check(SameDouble(value, expected), "LeadingValue of a number text is strtod's value");
}

void CheckYears(std::string_view text, double value, bool isNumber)
{
    // NaN fails both comparisons, so a NaN value counts as out of range and must give no years.
    const double floor = std::floor(value);
    const bool inRange = floor >= -1e9 && floor <= 1e9;
    // Every value a uint8_t index can take is tried, covering the indexes past the table as well.
    for (unsigned index = 0; index < 256; ++index) {
        const auto years = ReadInput(text, static_cast<std::uint8_t>(index));
        if (index >= CalendarTable.size()) {
            Check(!years, "no years for an index outside the table");
            continue;
        }
        Check(years.has_value() == (isNumber && inRange), "years exactly for usable input");
        if (!years)
            continue;
        const Calendar &selected = CalendarTable[index];
        Check(years->Nendai == RoundToInt32(value), "Nendai is the rounded value");
        Check(years->Seireki == years->Nendai + selected.offset, "Seireki = Nendai + offset");

        const auto texts = ResultTexts(selected.label, years->Seireki, years->Nendai);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Calendar &row = CalendarTable[i];
            // Row i's expected sentence: the selected label and Nendai, row i's phrase, Seireki
            // less row i's offset, and the ending.
            const std::string expected = std::string(selected.label)
                + SignedNumberText(years->Nendai) + std::string(row.phrase)
                + SignedNumberText(years->Seireki - row.offset) + std::string(SentenceEnding);
            Check(texts[i] == expected, "a sentence is its five pieces and nothing else");
        }
    }
}

// The input cut into five parts at its first four NUL bytes (the rest are empty).
void CheckJoin(std::string_view text)
{
    // For example "a\0b" gives "a", "b" and three empty parts; once no NUL is left, start stays at
    // the text's end, and the fifth part takes everything after the fourth NUL.
    std::array<std::string, 5> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t end = i + 1 < parts.size() ? text.find('\0', start) : text.npos;
        parts[i] = std::string(text.substr(start, end - start));
        start = end == text.npos ? text.size() : end + 1;
    }
    const std::string joined = JoinResults(parts);
    // at walks the joined text, so any byte added or lost between the parts breaks a check.
    std::size_t at = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Check(joined.compare(at, parts[i].size(), parts[i]) == 0, "each part stands as it is");
        at += parts[i].size();
        if (i + 1 < parts.size()) {
            Check(joined.compare(at, 2, "\r\n") == 0, "CR LF between parts");
            at += 2;
        }
    }
    Check(at == joined.size(), "nothing after the last part");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = LeadingValue(text);
    const bool isNumber = IsNumberText(text);
    // Only a number text has a strtod value to agree with.
    if (isNumber)
        CheckNumberText(text, value);
    CheckYears(text, value, isNumber);
    CheckJoin(text);
    return 0;
}
