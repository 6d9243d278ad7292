// Form1 as designed: every control as one row (kind, place, font, caption, limit, the name a
// screen reader says), the arrow, the window's size and title, and the faces to draw it in.
// Every front end draws these rows; none writes a place, caption or name of its own.
//
// Places are in twips (1/1440 inch), the form's own unit; Pixels turns them into pixels.
#pragma once

#include "conversion/conversion.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace form
{

enum class Kind { Frame, TextBox, OptionButton, PushButton };

struct Rect {
    int left, top, width, height; // twips
};

using conversion::CalendarIndex;

inline constexpr std::optional<std::size_t> OnTheWindow = std::nullopt;
inline constexpr std::optional<CalendarIndex> NoCalendar = std::nullopt;

struct Control {
    std::string_view name; // the design's name; also the toolkit's object name
    Kind kind;
    std::optional<std::size_t> frame; // the row of the frame it stands in, or OnTheWindow
    Rect place; // relative to its frame's top left, or to the client area's
    double points; // font size
    std::string_view caption; // caption, or the initial text of a text box
    int maxLength; // characters a text box takes; 0: as many as the toolkit allows
    std::string_view accessibleName; // where it differs from what AccessibleName derives
    std::optional<CalendarIndex> calendar; // the calendar of an option or a result box
    // Whether a text box takes an input method's composition: years are typed as plain digits,
    // which an input method would hold back, while a result box may be written in by hand.
    bool inputMethod;
    // Whether the control starts a group of the keyboard's: Tab stops once in a group, at its
    // selected option or its one control, and the arrow keys move within it. The options are
    // one group, started by the first.
    bool startsGroup;
};

// The rows' positions in Controls, under the design's names.
namespace row
{
inline constexpr std::size_t Frame1 = 0;
inline constexpr std::size_t Text1 = 1;
constexpr std::size_t Option1(std::size_t index)
{
    return 2 + index;
}
inline constexpr std::size_t Command1 = 7;
inline constexpr std::size_t Frame2 = 8;
constexpr std::size_t Text2(std::size_t index)
{
    return 9 + index;
}
inline constexpr std::size_t Command2 = 14;
} // namespace row

namespace detail
{
constexpr std::string_view Label(CalendarIndex calendar)
{
    return conversion::CalendarTable[calendar].label;
}
} // namespace detail

// Every control, in tab order, which is also the order of creation: top to bottom on the
// screen, as a screen reader reads them. The options' captions are the calendars' labels.
// clang-format off
inline constexpr std::array<Control, 15> Controls = { {
    // name        kind                frame        left   top width height    points caption              limit accessible name calendar  input  starts
    //                                                                                                                                method group
    { "Frame1",     Kind::Frame,        OnTheWindow, {  120,  120, 2415, 3495 }, 12,    "年の指定ボックス",     0, "",         NoCalendar, false, true  },
    { "Text1",      Kind::TextBox,      row::Frame1, {  120,  360, 2175,  420 }, 14.25, "",                     9, "年の指定", NoCalendar, false, true  },
    { "Option1(0)", Kind::OptionButton, row::Frame1, {  360,  960, 1695,  375 }, 12,    detail::Label(0),       0, "",         0,          false, true  },
    { "Option1(1)", Kind::OptionButton, row::Frame1, {  360, 1320, 1695,  375 }, 12,    detail::Label(1),       0, "",         1,          false, false },
    { "Option1(2)", Kind::OptionButton, row::Frame1, {  360, 1680, 1695,  375 }, 12,    detail::Label(2),       0, "",         2,          false, false },
    { "Option1(3)", Kind::OptionButton, row::Frame1, {  360, 2040, 1695,  375 }, 12,    detail::Label(3),       0, "",         3,          false, false },
    { "Option1(4)", Kind::OptionButton, row::Frame1, {  360, 2400, 1695,  375 }, 12,    detail::Label(4),       0, "",         4,          false, false },
    { "Command1",   Kind::PushButton,   row::Frame1, {  120, 2880, 2175,  495 }, 12,    "現在の年（西暦）",     0, "",         NoCalendar, false, true  },
    { "Frame2",     Kind::Frame,        OnTheWindow, { 3360,  120, 4575, 3495 }, 12,    "変換結果表示ボックス", 0, "",         NoCalendar, false, true  },
    { "Text2(0)",   Kind::TextBox,      row::Frame2, {  120,  360, 4335,  375 }, 12,    "",                     0, "",         0,          true,  true  },
    { "Text2(1)",   Kind::TextBox,      row::Frame2, {  120,  840, 4335,  375 }, 12,    "",                     0, "",         1,          true,  true  },
    { "Text2(2)",   Kind::TextBox,      row::Frame2, {  120, 1320, 4335,  375 }, 12,    "",                     0, "",         2,          true,  true  },
    { "Text2(3)",   Kind::TextBox,      row::Frame2, {  120, 1800, 4335,  375 }, 12,    "",                     0, "",         3,          true,  true  },
    { "Text2(4)",   Kind::TextBox,      row::Frame2, {  120, 2280, 4335,  375 }, 12,    "",                     0, "",         4,          true,  true  },
    { "Command2",   Kind::PushButton,   row::Frame2, { 1320, 2880, 2295,  495 }, 12,    "全部コピー",           0, "",         NoCalendar, false, true  },
} };
// clang-format on

// The row positions above name the rows they point to.
static_assert(Controls[row::Frame1].name == "Frame1" && Controls[row::Text1].name == "Text1"
    && Controls[row::Option1(0)].name == "Option1(0)" && Controls[row::Command1].name == "Command1"
    && Controls[row::Frame2].name == "Frame2" && Controls[row::Text2(0)].name == "Text2(0)"
    && Controls[row::Command2].name == "Command2");

// The calendar selected when the window opens (Heisei), its option shown selected.
inline constexpr CalendarIndex StartCalendar = 3;
// The calendar the current-year button selects: the Western one, whose years are the clock's.
inline constexpr CalendarIndex CurrentYearCalendar = 4;
static_assert(conversion::CalendarTable[CurrentYearCalendar].offset == 0);

// The arrow between the frames: three lines on the client area, from point to point.
struct Line {
    std::string_view name;
    int x1, y1, x2, y2; // twips
};

// clang-format off
inline constexpr std::array<Line, 3> Arrow = { {
    { "Line1", 2640, 1800, 3240, 1800 },
    { "Line2", 3000, 1560, 3240, 1800 },
    { "Line3", 3000, 2040, 3240, 1800 },
} };
// clang-format on

// The client area, in twips; the window has this one size.
inline constexpr int ClientWidth = 8010;
inline constexpr int ClientHeight = 4260;

// The face of the design first, then proportional Japanese Gothic faces found elsewhere, each
// under every name a system may list it by: Windows' own (shipped to every language), IPA's and
// Noto's (Linux, Wine), under their English and their Japanese names. A front end uses the
// first one the system has.
inline constexpr std::array<std::string_view, 8> Faces = {
    "ＭＳ Ｐゴシック",
    "MS PGothic",
    "Yu Gothic UI",
    "Yu Gothic",
    "游ゴシック",
    "IPAPGothic",
    "IPA Pゴシック",
    "Noto Sans CJK JP",
};

// The density the design's pixels are given for: there 15 twips make a pixel.
inline constexpr int DesignDpi = 96;

// Twips (or a size in points, 20 twips each) as pixels at dpi dots per inch, to the nearest
// pixel, halves away from zero, as Windows' MulDiv rounds. At 96 dpi every place of the design
// is a whole number of pixels.
[[nodiscard]] constexpr int Pixels(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>((scaled + (scaled < 0 ? -720 : 720)) / 1440);
}
[[nodiscard]] constexpr int PointsToPixels(double points, int dpi)
{
    return Pixels(static_cast<int>(points * 20), dpi);
}

// Where a row stands on the client area: a control inside a frame is placed from the frame's
// corner. For toolkits whose frames are not their controls' parents.
[[nodiscard]] Rect PlaceOnClientArea(const Control &control);

// The window's caption, with the program's version.
[[nodiscard]] std::string WindowTitle();

// What a screen reader names a control by: its own accessible name where the row gives one; a
// result box, its frame's caption and its calendar's label ("変換結果表示ボックス 明治");
// otherwise its caption.
[[nodiscard]] std::string AccessibleName(const Control &control);

} // namespace form
