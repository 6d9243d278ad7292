/*
 * PastedLine trims pasted UTF-16 text to its first line and to a room in code units; HalfWidth
 * rewrites full-width ASCII forms and the ideographic space in UTF-8 as ASCII.
 */
#include "form/text_rules.h"

#include <algorithm>

namespace form
{

namespace
{

constexpr bool IsLineBreak(char16_t c)
{
    // The range U+000A to U+000D covers LF, VT, FF and CR at once.
    return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

constexpr bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

std::u16string_view PastedLine(std::u16string_view pasted, std::size_t room)
{
    const auto lineEnd = std::find_if(pasted.begin(), pasted.end(), IsLineBreak);
    auto line = pasted.substr(0, static_cast<std::size_t>(lineEnd - pasted.begin()));
    if (line.size() > room) {
        line = line.substr(0, room);
        // Cutting at room can leave a high surrogate without its low half; dropping it makes the
        // kept line one unit shorter than room.
        if (!line.empty() && IsHighSurrogate(line.back()))
            line.remove_suffix(1);
    }
    return line;
}

std::string HalfWidth(std::string_view utf8)
{
    std::string plain;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = [&](std::size_t at) {
            // Past the end this reads 0, so a sequence cut short at the end matches no branch and
            // is copied byte by byte.
            return at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0u;
        };
        // U+FF01..U+FF3F are EF BC 81..BF, U+FF40..U+FF5E are EF BD 80..9E; U+3000 is E3 80 80.
        if (byte(i) == 0xEF && byte(i + 1) == 0xBC && byte(i + 2) >= 0x81 && byte(i + 2) <= 0xBF) {
            // EF BC 90 (full-width zero, U+FF10) gives 0x90 - 0x81 + 0x21 = 0x30, the ASCII '0'.
            plain += static_cast<char>(byte(i + 2) - 0x81 + 0x21);
            i += 2;
        } else if (byte(i) == 0xEF && byte(i + 1) == 0xBD && byte(i + 2) >= 0x80
            && byte(i + 2) <= 0x9E) {
            plain += static_cast<char>(byte(i + 2) - 0x80 + 0x60);
            i += 2;
        } else if (byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            plain += ' ';
            i += 2;
        } else {
            plain += utf8[i];
        }
    }
    return plain;
}

} // namespace form
