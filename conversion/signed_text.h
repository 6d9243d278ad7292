// Shared by the number rules and the result sentences; not part of the public interface.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <string>

namespace conversion
{

// The decimal digits of n behind a blank when n is 0 or more, or behind '-' when negative.
template <std::signed_integral Integer> std::string SignedText(Integer n)
{
    std::array<char, std::numeric_limits<Integer>::digits10 + 2> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    std::string text(n < 0 ? "" : " ");
    text.append(buffer.data(), result.ptr);
    return text;
}

} // namespace conversion
