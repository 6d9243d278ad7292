// The design's rows: what every front end relies on when it draws them.
#include "form/design.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace
{

using form::Controls;
using form::Kind;

// Looks up a control's frame by the row index held in its frame field. Call it only for a control
// whose frame holds a row, since optional::value throws bad_optional_access when the optional is
// empty.
const form::Control &FrameOf(const form::Control &control)
{
    return Controls[control.frame.value()];
}

// A repeated name makes insert's second false, and the streamed name shows which name repeats.
TEST(Design, NamesEveryControlOnce)
{
    std::set<std::string_view> names;
    for (const form::Control &control : Controls)
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
}

TEST(Design, PutsEveryControlInsideItsFrameAndTheFramesInsideTheWindow)
{
    // Every place must be non-empty and non-negative. A frame on the window must fit the client
    // area. Any other control's place is relative to its frame's corner, so its frame's own width
    // and height bound it.
    for (const form::Control &control : Controls) {
        SCOPED_TRACE(control.name);
        const form::Rect &place = control.place;
        EXPECT_GT(place.width, 0);
        EXPECT_GT(place.height, 0);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        if (control.frame == form::OnTheWindow) {
            EXPECT_EQ(control.kind, Kind::Frame);
            EXPECT_LE(place.left + place.width, form::ClientWidth);
            EXPECT_LE(place.top + place.height, form::ClientHeight);
        } else {
            // ASSERT ends the whole test here, because bounds taken from a row that is not a frame
            // would mean nothing. After such a failure, later controls go unchecked.
            ASSERT_EQ(FrameOf(control).kind, Kind::Frame);
            EXPECT_LE(place.left + place.width, FrameOf(control).place.width);
            EXPECT_LE(place.top + place.height, FrameOf(control).place.height);
        }
    }
}

// The tab order is the rows' order: each frame, then what stands in it, top to bottom; a
// front end creates the controls in that order, each after its frame.
TEST(Design, OrdersEachFramesControlsTopToBottomAfterTheFrame)
{
    // Starting on the window means a non-frame row before any frame must name no frame. A lastTop
    // of -1 lets a first control at top 0 pass the strictly-greater check.
    std::optional<std::size_t> frame = form::OnTheWindow;
    int lastTop = -1;
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const form::Control &control = Controls[i];
        SCOPED_TRACE(control.name);
        if (control.kind == Kind::Frame) {
            // A frame row becomes the frame that every following row must name, and tops start
            // again for its contents.
            frame = i;
            lastTop = -1;
            continue;
        }
        EXPECT_EQ(control.frame, frame);
        // Strictly greater, so two controls at the same top in one frame fail, as does one listed
        // after a control below it.
        EXPECT_GT(control.place.top, lastTop);
        lastTop = control.place.top;
    }
    EXPECT_EQ(Controls.front().name, "Frame1");
    EXPECT_EQ(Controls[1].name, "Text1"); // the focus at start: the first that takes it
}

// The keyboard's groups: the options are one, started by the first, so that Tab stops once
// among them; every other control is a group of its own.
TEST(Design, GroupsTheOptionsForTheKeyboard)
{
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        SCOPED_TRACE(Controls[i].name);
        // Only the option at row Option1(0) starts a group. The options after it continue that
        // group, and every non-option, frames included, starts its own.
        const bool laterOption
            = Controls[i].kind == Kind::OptionButton && i != form::row::Option1(0);
        EXPECT_EQ(Controls[i].startsGroup, !laterOption);
    }
}

TEST(Design, PlacesControlsOnTheClientAreaFromTheirFramesCorner)
{
    // PlaceOnClientArea adds the frame's left and top to a contained control's place and keeps its
    // size. A frame on the window keeps its place unchanged.
    const struct {
        std::size_t row;
        int left, top;
    } cases[] = {
        { form::row::Frame1, 120, 120 }, // on the window: as it stands
        { form::row::Text1, 240, 480 }, // 120 + 120, 120 + 360
        { form::row::Option1(4), 480, 2520 }, { form::row::Frame2, 3360, 120 },
        { form::row::Command2, 4680, 3000 }, // 3360 + 1320, 120 + 2880
    };
    for (const auto &[row, left, top] : cases) {
        SCOPED_TRACE(Controls[row].name);
        const form::Rect place = form::PlaceOnClientArea(Controls[row]);
        EXPECT_EQ(place.left, left);
        EXPECT_EQ(place.top, top);
        EXPECT_EQ(place.width, Controls[row].place.width);
        EXPECT_EQ(place.height, Controls[row].place.height);
    }
}

TEST(Design, GivesEachCalendarAnOptionAndAResultBoxInTableOrder)
{
    // Option1(i) and Text2(i) both carry calendar index i, and the option shows
    // CalendarTable[i].label, so a front end can go from a click or a result box straight to the
    // table entry.
    for (std::size_t i = 0; i < conversion::CalendarTable.size(); ++i) {
        const form::Control &option = Controls[form::row::Option1(i)];
        const form::Control &result = Controls[form::row::Text2(i)];
        EXPECT_EQ(option.kind, Kind::OptionButton);
        EXPECT_EQ(option.caption, conversion::CalendarTable[i].label);
        EXPECT_EQ(result.kind, Kind::TextBox);
        EXPECT_EQ(option.calendar, std::optional<form::CalendarIndex>(i));
        EXPECT_EQ(result.calendar, std::optional<form::CalendarIndex>(i));
        EXPECT_TRUE(result.inputMethod);
    }
    EXPECT_EQ(Controls[form::row::Option1(form::StartCalendar)].caption, "平成");
    EXPECT_EQ(Controls[form::row::Option1(form::CurrentYearCalendar)].caption, "西暦");
    // The year box is capped at nine characters and has no input method, unlike the result boxes.
    EXPECT_EQ(Controls[form::row::Text1].maxLength, 9);
    EXPECT_FALSE(Controls[form::row::Text1].inputMethod);
}

TEST(Design, NamesControlsForScreenReaders)
{
    // A result box's accessible name is a shared prefix, a blank and its calendar's label, so
    // Text2(0) and Text2(4) differ only in that label.
    const std::pair<std::size_t, std::string> cases[] = {
        { form::row::Frame1, "年の指定ボックス" },
        { form::row::Text1, "年の指定" },
        { form::row::Option1(3), "平成" },
        { form::row::Command1, "現在の年（西暦）" },
        { form::row::Text2(0), "変換結果表示ボックス 明治" },
        { form::row::Text2(4), "変換結果表示ボックス 西暦" },
        { form::row::Command2, "全部コピー" },
    };
    for (const auto &[row, name] : cases)
        EXPECT_EQ(form::AccessibleName(Controls[row]), name) << Controls[row].name;
}

TEST(Pixels, RoundsToTheNearestPixelHalvesAwayFromZero)
{
    const struct {
        int twips, dpi, pixels;
    } cases[] = {
        // The design's density: 15 twips a pixel, every place whole
        { 8010, 96, 534 },
        { 4260, 96, 284 },
        { 2175, 96, 145 },
        { 0, 96, 0 },
        // 150 %: the client area 801 x 426; halves away from zero
        { 8010, 144, 801 },
        { 4260, 144, 426 },
        { 375, 144, 38 }, // 37.5
        { -375, 144, -38 },
        { 120, 120, 10 },
        { 2175, 192, 290 },
    };
    // Pixels is twips × dpi / 1440, rounded half away from zero. For example, 8010 at 96 dpi is
    // exactly 534, and 375 at 144 dpi is 37.5, which becomes 38, while -375 becomes -38.
    for (const auto &[twips, dpi, pixels] : cases)
        EXPECT_EQ(form::Pixels(twips, dpi), pixels) << twips << " twips at " << dpi << " dpi";
}

TEST(Pixels, TurnsFontSizesIntoPixels)
{
    const struct {
        double points;
        int dpi, pixels;
    } cases[] = {
        { 12, 96, 16 }, { 14.25, 96, 19 }, { 12, 144, 24 }, { 14.25, 144, 29 }, // 28.5
        { 14.25, 120, 24 }, // 23.75
    };
    // Points become pixels as points × dpi / 72, rounded to the nearest. For example, 14.25 pt at
    // 144 dpi is 28.5 and becomes 29, and at 120 dpi 23.75 becomes 24.
    for (const auto &[points, dpi, pixels] : cases)
        EXPECT_EQ(form::PointsToPixels(points, dpi), pixels) << points << " pt at " << dpi;
}

} // namespace
