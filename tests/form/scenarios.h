// The window's behaviour as a table of scenarios: the user's events in, the controls and the
// clipboard out, with the sentences written out in full. Every front end replays it with its own
// events (the fake front end of the behaviour's test, the Qt window, the Windows window), so the
// same scenario passes or fails everywhere.
#pragma once

#include "conversion/conversion.h"

#include <optional>
#include <string>
#include <vector>

namespace scenarios
{

using conversion::CalendarIndex;
using conversion::CalendarTexts;

// One event of the user's, as a player gives it to its front end.
struct Step {
    enum Kind {
        Type, // `text` typed at the caret of the year box (ASCII)
        Home, // the caret to the start of the year box
        Backspace, // in the year box
        Clear, // the year box's whole text selected and deleted
        Paste, // the year box's whole text selected and replaced by a paste of `text`
        ClickOption, // a click on option `index`
        PressCommand1,
        PressCommand2,
        ClickResult, // a click into result box `index`
        EditResult, // result box `index` given the text `text` by hand
    } kind;
    CalendarIndex index = 0;
    std::string text {};
};

// The text selected in a result box after a click into it.
struct Selection {
    CalendarIndex box;
    std::string text;
};

// What the clipboard holds before every scenario; a player that pastes puts it back after.
inline const std::string ClipboardBefore = "something else";

struct Scenario {
    std::string name;
    std::vector<Step> steps;
    std::string input; // the year box's text
    CalendarIndex calendar; // the option selected
    CalendarTexts results;
    std::string clipboard = ClipboardBefore;
    std::optional<Selection> selection {}; // where none, no result box has a selection
    // Every text the program wrote into Text2(0), in order; checked where not empty.
    std::vector<std::string> firstBoxWrites {};
};

namespace detail
{

inline CalendarTexts With(CalendarTexts texts, CalendarIndex box, const std::string &text)
{
    texts[box] = text;
    return texts;
}

inline std::string Joined(const CalendarTexts &texts)
{
    return texts[0] + "\r\n" + texts[1] + "\r\n" + texts[2] + "\r\n" + texts[3] + "\r\n" + texts[4];
}

inline const CalendarTexts NoResults {};
inline const CalendarTexts HeiseiZero = { "平成 0年は明治 121年です", "平成 0年は大正 77年です",
    "平成 0年は昭和 63年です", "平成 0年は平成 0年です", "平成 0年は西暦 1988年です" };
inline const CalendarTexts HeiseiOne = { "平成 1年は明治 122年です", "平成 1年は大正 78年です",
    "平成 1年は昭和 64年です", "平成 1年は平成 1年です", "平成 1年は西暦 1989年です" };
inline const CalendarTexts HeiseiMinusOne = { "平成-1年は明治 120年です", "平成-1年は大正 76年です",
    "平成-1年は昭和 62年です", "平成-1年は平成-1年です", "平成-1年は西暦 1987年です" };
inline const CalendarTexts HeiseiTwentyOne
    = { "平成 21年は明治 142年です", "平成 21年は大正 98年です", "平成 21年は昭和 84年です",
          "平成 21年は平成 21年です", "平成 21年は西暦 2009年です" };
inline const CalendarTexts Heisei123456789 = { "平成 123456789年は明治 123456910年です",
    "平成 123456789年は大正 123456866年です", "平成 123456789年は昭和 123456852年です",
    "平成 123456789年は平成 123456789年です", "平成 123456789年は西暦 123458777年です" };
inline const CalendarTexts Heisei987654321 = { "平成 987654321年は明治 987654442年です",
    "平成 987654321年は大正 987654398年です", "平成 987654321年は昭和 987654384年です",
    "平成 987654321年は平成 987654321年です", "平成 987654321年は西暦 987656309年です" };
inline const CalendarTexts ShowaZero = { "昭和 0年は明治 58年です", "昭和 0年は大正 14年です",
    "昭和 0年は昭和 0年です", "昭和 0年は平成-63年です", "昭和 0年は西暦 1925年です" };
inline const CalendarTexts MeijiZero = { "明治 0年は明治 0年です", "明治 0年は大正-44年です",
    "明治 0年は昭和-58年です", "明治 0年は平成-121年です", "明治 0年は西暦 1867年です" };
// 1.5 in Meiji: the entered year and its own era year agree.
inline const CalendarTexts MeijiTwo = { "明治 2年は明治 2年です", "明治 2年は大正-42年です",
    "明治 2年は昭和-56年です", "明治 2年は平成-119年です", "明治 2年は西暦 1869年です" };
// The clock is pinned to 2026 wherever a scenario is replayed.
inline const CalendarTexts Western2026
    = { "西暦 2026年は明治 159年です", "西暦 2026年は大正 115年です", "西暦 2026年は昭和 101年です",
          "西暦 2026年は平成 38年です", "西暦 2026年は西暦 2026年です" };

inline Scenario ClickTwiceInto(CalendarIndex box)
{
    return { "0, two clicks into Text2(" + std::to_string(box) + ") -> its sentence selected",
        { { Step::Type, 0, "0" }, { Step::ClickResult, box }, { Step::ClickResult, box } }, "0", 3,
        HeiseiZero, ClipboardBefore, Selection { box, HeiseiZero[box] } };
}

} // namespace detail

// The year the scenarios pin the clock to.
inline constexpr int PinnedYear = 2026;

// clang-format off
inline const std::vector<Scenario> &All()
{
    using namespace detail;
    static const std::vector<Scenario> scenarios = {
        // Opening and typing
        { "nothing -> empty, Heisei", {}, "", 3, NoResults },
        { "0 -> Heisei 0", { { Step::Type, 0, "0" } }, "0", 3, HeiseiZero },
        { "0, 1 -> Heisei 1", { { Step::Type, 0, "0" }, { Step::Type, 0, "1" } }, "01", 3, HeiseiOne },
        { "01, - at the start -> Heisei -1", { { Step::Type, 0, "01" }, { Step::Home }, { Step::Type, 0, "-" } },
          "-01", 3, HeiseiMinusOne },
        { "1234567890 typed -> nine characters", { { Step::Type, 0, "1234567890" } }, "123456789", 3,
          Heisei123456789 },
        { "98765432109876 pasted -> nine characters", { { Step::Paste, 0, "98765432109876" } }, "987654321", 3,
          Heisei987654321 },
        // Unusable input leaves the last sentences
        { "21, 21a -> 21 stays", { { Step::Type, 0, "21" }, { Step::Type, 0, "a" } }, "21a", 3, HeiseiTwentyOne },
        { "21, 21a, hand edit, backspace -> converted again",
          { { Step::Type, 0, "21" }, { Step::Type, 0, "a" }, { Step::EditResult, 3, "edited" }, { Step::Backspace } },
          "21", 3, HeiseiTwentyOne },
        { "21, cleared -> 21 stays", { { Step::Type, 0, "21" }, { Step::Clear } }, "", 3, HeiseiTwentyOne },
        { "21, unusable pastes -> 21 stays",
          { { Step::Type, 0, "21" }, { Step::Paste, 0, "1,868" }, { Step::Paste, 0, "2e9" }, { Step::Paste, 0, "-" },
            { Step::Paste, 0, "1e999" }, { Step::Paste, 0, "平成" } },
          "平成", 3, HeiseiTwentyOne },
        // Choosing a calendar
        { "Showa, nothing typed -> only selected", { { Step::ClickOption, 2 } }, "", 2, NoResults },
        { "Showa, then 0 -> Showa 0", { { Step::ClickOption, 2 }, { Step::Type, 0, "0" } }, "0", 2, ShowaZero },
        { "0, then Meiji -> Meiji 0", { { Step::Type, 0, "0" }, { Step::ClickOption, 0 } }, "0", 0, MeijiZero },
        { "Meiji, 1.5 -> Meiji 2, rounded once", { { Step::ClickOption, 0 }, { Step::Paste, 0, "1.5" } }, "1.5", 0,
          MeijiTwo },
        { "0, hand edit, Heisei clicked again -> nothing converts",
          { { Step::Type, 0, "0" }, { Step::EditResult, 2, "edited" }, { Step::ClickOption, 3 } }, "0", 3,
          With(HeiseiZero, 2, "edited") },
        // The current-year button: converted in the calendar selected, then as a Western year
        { "current year in Heisei -> twice, ends Western", { { Step::PressCommand1 } }, "2026", 4, Western2026,
          ClipboardBefore, {}, { "平成 2026年は明治 2147年です", "西暦 2026年は明治 159年です" } },
        { "current year in Western -> once", { { Step::ClickOption, 4 }, { Step::PressCommand1 } }, "2026", 4,
          Western2026, ClipboardBefore, {}, { "西暦 2026年は明治 159年です" } },
        { "2026 in Western, hand edit, current year -> nothing converts",
          { { Step::ClickOption, 4 }, { Step::Type, 0, "2026" }, { Step::EditResult, 0, "edited" },
            { Step::PressCommand1 } },
          "2026", 4, With(Western2026, 0, "edited") },
        // Copy all
        { "copy all first -> four line breaks", { { Step::PressCommand2 } }, "", 3, NoResults, "\r\n\r\n\r\n\r\n" },
        { "0, copy all -> five lines", { { Step::Type, 0, "0" }, { Step::PressCommand2 } }, "0", 3, HeiseiZero,
          Joined(HeiseiZero) },
        { "0, hand edit, copy all -> as they stand",
          { { Step::Type, 0, "0" }, { Step::EditResult, 2, " my note " }, { Step::PressCommand2 } }, "0", 3,
          With(HeiseiZero, 2, " my note "), Joined(With(HeiseiZero, 2, " my note ")) },
        { "0, hand edit, copy all twice -> as they stand each time",
          { { Step::Type, 0, "0" }, { Step::EditResult, 2, " my note " }, { Step::PressCommand2 },
            { Step::EditResult, 2, "second" }, { Step::PressCommand2 } },
          "0", 3, With(HeiseiZero, 2, "second"), Joined(With(HeiseiZero, 2, "second")) },
        { "0, hand edit, 0x -> hand edit stays",
          { { Step::Type, 0, "0" }, { Step::EditResult, 2, " my note " }, { Step::Type, 0, "x" } }, "0x", 3,
          With(HeiseiZero, 2, " my note ") },
        { "0, hand edit, 0x, backspace -> converted again",
          { { Step::Type, 0, "0" }, { Step::EditResult, 2, " my note " }, { Step::Type, 0, "x" }, { Step::Backspace } },
          "0", 3, HeiseiZero },
        // A click into a result box
        { "click into an empty box -> nothing selected", { { Step::ClickResult, 1 } }, "", 3, NoResults,
          ClipboardBefore, Selection { 1, "" } },
        ClickTwiceInto(0), ClickTwiceInto(1), ClickTwiceInto(2), ClickTwiceInto(3), ClickTwiceInto(4),
    };
    return scenarios;
}
// clang-format on

} // namespace scenarios
