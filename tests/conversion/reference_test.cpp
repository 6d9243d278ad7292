// The core against an independent reference on many generated inputs. The reference decides
// what is a number with regular expressions, reads it with strtod in the C locale (where every
// program starts), and rounds by comparing with the floor.
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

using namespace conversion;

namespace
{

// An optional sign, then digits with an optional point and fraction or a point and digits, then an
// optional exponent that needs a digit; "1e" matches only "1".
const std::string NumberPattern = R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)";

double ReferenceLeadingValue(const std::string &text)
{
    static const std::regex number(NumberPattern);
    // Spaces, tabs and line feeds are removed anywhere, but a carriage return is kept, so "\r1"
    // finds no number and reads 0.
    std::string squeezed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            squeezed += c;
    std::smatch match;
    if (!std::regex_search(squeezed, match, number, std::regex_constants::match_continuous))
        return 0;
    // strtod gets only the matched text, so nothing after the number reaches it.
    return std::strtod(match.str().c_str(), nullptr);
}

bool ReferenceIsNumberText(const std::string &text)
{
    // Only spaces may surround the single number, and regex_match needs the whole text to match,
    // so "\t21" and "1 2" fail.
    static const std::regex numberText(" *" + NumberPattern + " *");
    return std::regex_match(text, numberText);
}

std::optional<Years> ReferenceReadInput(const std::string &text, int index)
{
    constexpr int offsets[] = { 1867, 1911, 1925, 1988, 0 };
    const double value = ReferenceLeadingValue(text);
    const double floor = std::floor(value);
    // The gate tests the floor, so "1000000000.5" passes with floor 1e9, while "-1000000000.5"
    // fails with floor -1000000001; an infinite value fails both comparisons.
    if (!(floor >= -1e9 && floor <= 1e9) || !ReferenceIsNumberText(text))
        return std::nullopt;
    const double above = value - floor;
    // Ties go to even: 1.5 has floor 1, which is odd, so it rounds up to 2; 2.5 has floor 2, which
    // is even, so it stays at 2.
    const bool up = above > 0.5 || (above == 0.5 && std::fmod(floor, 2) != 0);
    const auto Nendai = static_cast<std::int32_t>(floor + (up ? 1 : 0));
    return Years { Nendai + offsets[index], Nendai };
}

// Texts built from the pieces that matter to the rules, in every order.
std::vector<std::string> GeneratedInputs()
{
    const std::vector<std::string> pieces = { "0", "1", "2", "5", "9", "00", "123", "999999999",
        "1000000000", "1000000001", "2147483648", "+", "-", ".", ".5", "5.", "e", "E", "e+", "e-",
        "e9", "e-9", "e308", "e309", "e-324", "e999", "e-400", " ", "  ", "\t", "\n", "\r", "a",
        ",", "x", "d", "&H", "１", "\xE3\x80\x80", std::string(1, '\0') };
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 8);

    std::vector<std::string> inputs;
    // Each text joins 0 to 8 pieces, so the empty text and strings with embedded nulls and
    // multibyte characters are included.
    for (int i = 0; i < 60'000; ++i) {
        std::string text;
        for (int n = count(random); n > 0; --n)
            text += pieces[pick(random)];
        inputs.push_back(text);
    }
    // Half-way values, the gate's bounds and the ends of the double range, with blanks and
    // junk around them.
    const std::vector<std::string> numbers
        = { "0.5", "-0.5", "1.5", "2.5", "-2.5", "1866.5", "123456.5", "-999999999.5",
              "999999999.5", "1000000000", "1000000000.5", "1000000000.99999", "1000000001",
              "-1000000000", "-1000000000.00001", "-1000000001", "1e9", "1.0000000001e9", "-1e9",
              "0.1e10", "10e8", "1e308", "1.8e308", "1e309", "-1e309", "2e-324", "3e-324", "1e-320",
              "1e-400", "0.49999999999999994", "4503599627370496.5", "2.5e0", "25e-1", ".25e1" };
    const std::vector<std::string> around = { "", " ", "  ", "\t", "\n", "a", "-", "e", "." };
    for (const std::string &number : numbers)
        for (const std::string &before : around)
            for (const std::string &after : around)
                inputs.push_back(before + number + after);
    return inputs;
}

TEST(Reference, CoreAgreesOnGeneratedInputs)
{
    int disagreements = 0;
    for (const std::string &text : GeneratedInputs()) {
        const double value = LeadingValue(text);
        const double expected = ReferenceLeadingValue(text);
        // == counts -0 and 0 as equal, so the sign bits are compared separately.
        bool agree = value == expected && std::signbit(value) == std::signbit(expected);
        agree = agree && IsNumberText(text) == ReferenceIsNumberText(text);
        for (std::uint8_t index = 0; index < CalendarTable.size(); ++index)
            agree = agree && ReadInput(text, index) == ReferenceReadInput(text, index);
        // Every disagreement is counted, but only the first ten are reported, which keeps the
        // output short.
        if (!agree && ++disagreements <= 10)
            ADD_FAILURE() << "disagreement on " << testing::PrintToString(text) << ": " << value
                          << " vs " << expected;
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
