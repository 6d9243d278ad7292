// Where the window's UTF-16 texts meet the core's UTF-8: the one pair of conversions.
#pragma once

#include <string>
#include <string_view>

// The UTF-16 text of UTF-8 text; invalid sequences become U+FFFD.
[[nodiscard]] std::wstring Widen(std::string_view utf8);

// The UTF-8 text of UTF-16 text; unpaired surrogates become U+FFFD.
[[nodiscard]] std::string Narrow(std::wstring_view utf16);
