// How numbers are read from the input text and written into the result sentences.
#include "conversion/conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace conversion
{

namespace
{

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// The length of the number at the start of the text: an optional sign, digits with at most one
// decimal point and at least one digit, and an optional exponent whose mark counts only when
// digits follow it. Zero when the text does not begin with a number.
std::size_t NumberLength(std::string_view text)
{
    std::size_t i = 0;
    const auto at = [&](auto predicate) { return i < text.size() && predicate(text[i]); };
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (at(IsDigit))
            ++i;
        return i - start;
    };

    if (at(IsSign))
        ++i;
    std::size_t digits = skipDigits();
    if (at([](char c) { return c == '.'; })) {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0)
        return 0;

    const std::size_t mantissaEnd = i;
    if (at([](char c) { return c == 'e' || c == 'E'; })) {
        ++i;
        if (at(IsSign))
            ++i;
        if (skipDigits() == 0)
            return mantissaEnd;
    }
    return i;
}

#ifdef __EMSCRIPTEN__

// The value of an unsigned number of the form NumberLength accepts. Emscripten's C++ library
// has no floating std::from_chars; its C library knows one locale only, so strtod reads the
// '.' whatever the page's language. It rounds correctly, and gives infinity for what is too
// large and a subnormal or zero for what is too small, as the other branch does.
double UnsignedValue(std::string_view number)
{
    const std::string terminated(number);
    return std::strtod(terminated.c_str(), nullptr);
}

#else

// Whether an unsigned number that does not fit a double is too large rather than too small:
// the place of its first non-zero digit relative to the point, plus its exponent, is positive.
// Such a number always has a non-zero digit, and its order of magnitude is in the hundreds, so
// only the sign of the sum matters.
bool IsTooLarge(std::string_view number)
{
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_of("123456789"));

    double exponent = 0;
    if (mantissa.size() < number.size()) {
        std::string_view digits = number.substr(mantissa.size() + 1);
        const bool negative = digits.front() == '-';
        if (IsSign(digits.front()))
            digits.remove_prefix(1);
        std::int64_t magnitude = 0;
        const auto result
            = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        exponent = result.ec == std::errc() ? static_cast<double>(magnitude) : HUGE_VAL;
        exponent = negative ? -exponent : exponent;
    }
    return point - firstDigit + exponent > 0;
}

// The value of an unsigned number of the form NumberLength accepts, read as the C locale reads
// it whatever the user's locale.
double UnsignedValue(std::string_view number)
{
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = IsTooLarge(number) ? HUGE_VAL : 0.0;
    return value;
}

#endif

} // namespace

double LeadingValue(std::string_view text)
{
    std::string squeezed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(squeezed),
        [](char c) { return c != ' ' && c != '\t' && c != '\n'; });

    std::string_view number(squeezed.data(), NumberLength(squeezed));
    if (number.empty())
        return 0.0;
    // std::from_chars takes a minus sign but no plus sign, so the sign is handled here.
    const bool negative = number.front() == '-';
    if (IsSign(number.front()))
        number.remove_prefix(1);

    const double value = UnsignedValue(number);
    return negative ? -value : value;
}

bool IsNumberText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::string_view number = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    return NumberLength(number) == number.size();
}

double Floor(double x)
{
    return std::floor(x);
}

std::int32_t RoundToInt32(double x)
{
    // The default rounding mode, which nothing in the program changes, sends ties to even.
    return static_cast<std::int32_t>(std::nearbyint(x));
}

std::string SignedNumberText(std::int64_t n)
{
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    std::string text(n < 0 ? "" : " ");
    text.append(digits.data(), end);
    return text;
}

} // namespace conversion
