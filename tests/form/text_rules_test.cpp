// What a single-line box keeps of a paste: its first line, within the room the limit leaves.
#include "form/text_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(PastedLine, KeepsTheFirstLineWithinTheRoom)
{
    constexpr std::size_t Unlimited = std::u16string_view::npos;
    const struct {
        const char *name;
        std::u16string pasted;
        std::size_t room;
        std::u16string kept;
    } cases[] = {
        // A year copied from a spreadsheet cell, a terminal or a document
        { "2019 CR LF -> 2019", u"2019\r\n", Unlimited, u"2019" },
        { "1989 CR LF 2000 -> 1989", u"1989\r\n2000", Unlimited, u"1989" },
        { "12 CR -> 12", u"12\r", Unlimited, u"12" },
        { "LF 2019 -> nothing", u"\n2019", Unlimited, u"" },
        { "no break -> all, tabs and blanks too", u"\tb c", Unlimited, u"\tb c" },
        // Every mandatory break of Unicode ends the line; other controls do not
        { "VT", u"a\vb", Unlimited, u"a" },
        { "FF", u"a\fb", Unlimited, u"a" },
        { "NEL", u"a\u0085b", Unlimited, u"a" },
        { "line separator", u"日本\u2028語", Unlimited, u"日本" },
        { "paragraph separator", u"日本\u2029語", Unlimited, u"日本" },
        { "TAB and US are no breaks", u"a\t\u001fb", Unlimited, u"a\t\u001fb" },
        // The room the box's limit leaves
        { "12345678901 LF, room 9 -> 123456789", u"12345678901\n", 9, u"123456789" },
        { "1 LF 23, room 2 -> 1", u"1\n23", 2, u"1" },
        { "room 0 -> nothing", u"2019", 0, u"" },
        { "a surrogate pair is never split", u"a\U0001F600b", 2, u"a" },
        { "a pair that fits stays whole", u"a\U0001F600b", 3, u"a\U0001F600" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::u16string(form::PastedLine(c.pasted, c.room)), c.kept);
    }
}

TEST(HalfWidth, GivesTheAsciiOfFullWidthForms)
{
    const struct {
        const char *name;
        std::string text, plain;
    } cases[] = {
        // What an input method left on types for a year
        { "２０２６ -> 2026", "２０２６", "2026" },
        { "－１．５ｅ３ -> -1.5e3", "－１．５ｅ３", "-1.5e3" },
        { "＋２１ -> +21", "＋２１", "+21" },
        { "ideographic space -> blank", "　７　", " 7 " },
        // The ends of the range, and what lies just outside it
        { "！ and ～ -> ! and ~", "！～", "!~" },
        { "＠ and ｀ (the block's seam)", "＠｀", "@`" },
        { "halfwidth katakana stay", "ｱ", "ｱ" },
        { "kanji and ASCII stay", "平成21年", "平成21年" },
        { "a cut sequence stays", "ï¼", "ï¼" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form::HalfWidth(c.text), c.plain);
    }
}

} // namespace
