#include "form/text_rules.h"

#include <algorithm>

namespace form
{

namespace
{

constexpr bool IsLineBreak(char16_t c)
{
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
        if (!line.empty() && IsHighSurrogate(line.back()))
            line.remove_suffix(1);
    }
    return line;
}

} // namespace form
