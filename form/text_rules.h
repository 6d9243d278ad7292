// The rules of the window's single-line text boxes that no toolkit gives as designed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace form
{

// What a single-line box keeps of text pasted or dropped into it: the text up to its first line
// break (Unicode's mandatory breaks: LF, VT, FF, CR, NEL, LINE and PARAGRAPH SEPARATOR), and of
// that no more than `room` UTF-16 code units, never half of a surrogate pair. `room` is what the
// box's limit leaves beside the text that stays; without a limit, leave it out.
// "2019\r\n2020" keeps "2019"; "\n2019" keeps nothing.
[[nodiscard]] std::u16string_view PastedLine(
    std::u16string_view pasted, std::size_t room = std::u16string_view::npos);

// UTF-8 text with the full-width forms of ASCII (U+FF01 to U+FF5E) and the ideographic space
// (U+3000) as the ASCII characters they stand for: what the keys give where the year box takes
// no input method, for a box that cannot switch one off. "２０２６" gives "2026"; other
// characters stay as they are.
[[nodiscard]] std::string HalfWidth(std::string_view utf8);

} // namespace form
