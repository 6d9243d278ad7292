// Form1's behaviour against a small fake front end: the scenario table, replayed with the events
// a toolkit would forward, and what only a fake can raise.
#include "form/behaviour.h"

#include "form/clock.h"
#include "form/design.h"
#include "tests/form/scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

using scenarios::Step;

// The controls as a toolkit keeps them: its setters change them silently, as the behaviour asks,
// and the user's events below change them and then raise the handler a toolkit would.
class FakeFrontEnd : public form::FrontEnd
{
public:
    std::string input;
    std::size_t caret = 0; // in bytes; the scenarios type ASCII
    conversion::CalendarTexts results;
    std::vector<std::string> firstBoxWrites;
    std::optional<form::CalendarIndex> checked;
    std::optional<scenarios::Selection> selection;
    std::string clipboard = scenarios::ClipboardBefore;
    form::Behaviour behaviour { *this };

    // A user's step, with the year box's limit applied as the toolkit applies it (the scenarios
    // type and paste characters of one UTF-16 unit each).
    void perform(const Step &step)
    {
        const auto limit = static_cast<std::size_t>(form::Controls[form::row::Text1].maxLength);
        const auto characters = [](const std::string &text) {
            return static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        };
        switch (step.kind) {
        case Step::Type:
            for (char c : step.text)
                if (characters(input) < limit)
                    changeInput(input.substr(0, caret) + c + input.substr(caret), caret + 1);
            break;
        case Step::Home:
            caret = 0;
            break;
        case Step::Backspace:
            if (caret > 0)
                changeInput(input.substr(0, caret - 1) + input.substr(caret), caret - 1);
            break;
        case Step::Clear:
            changeInput("", 0);
            break;
        case Step::Paste: {
            std::string pasted = step.text;
            while (characters(pasted) > limit)
                pasted.pop_back();
            changeInput(pasted, pasted.size());
            break;
        }
        case Step::ClickOption:
            checked = step.index;
            behaviour.Option1_Click(static_cast<std::int16_t>(step.index));
            break;
        case Step::PressCommand1:
            behaviour.Command1_Click();
            break;
        case Step::PressCommand2:
            behaviour.Command2_Click();
            break;
        case Step::ClickResult:
            behaviour.Text2_Click(static_cast<std::int16_t>(step.index));
            break;
        case Step::EditResult:
            results[step.index] = step.text;
            break;
        }
    }

    std::string text1() const override { return input; }
    void setText1(std::string_view text) override
    {
        input = text;
        caret = input.size();
    }
    std::string text2(form::CalendarIndex index) const override { return results[index]; }
    void setText2(form::CalendarIndex index, std::string_view text) override
    {
        results[index] = text;
        if (index == 0)
            firstBoxWrites.emplace_back(text);
    }
    void selectAllOfText2(form::CalendarIndex index) override
    {
        selection = scenarios::Selection { index, results[index] };
    }
    void checkOption1(form::CalendarIndex index) override { checked = index; }
    void setClipboardText(std::string_view text) override { clipboard = text; }

private:
    // A toolkit raises the change only where the text really changed.
    void changeInput(const std::string &text, std::size_t newCaret)
    {
        caret = newCaret;
        if (text != input) {
            input = text;
            behaviour.Text1_Change();
        }
    }
};

class Behaviour : public testing::Test
{
protected:
    void SetUp() override
    {
        form::SetClock([] { return scenarios::PinnedYear; });
        front.behaviour.Form_Load();
    }
    void TearDown() override { form::SetClock(nullptr); }

    FakeFrontEnd front;
};

TEST_F(Behaviour, LeavesWhatEachEventSequenceShould)
{
    for (const scenarios::Scenario &scenario : scenarios::All()) {
        SCOPED_TRACE(scenario.name);
        FakeFrontEnd front;
        front.behaviour.Form_Load();
        for (const Step &step : scenario.steps)
            front.perform(step);
        EXPECT_EQ(front.input, scenario.input);
        EXPECT_EQ(front.checked, scenario.calendar);
        EXPECT_EQ(front.behaviour.selectedCalendar(), scenario.calendar);
        EXPECT_EQ(front.results, scenario.results);
        EXPECT_EQ(front.clipboard, scenario.clipboard);
        EXPECT_EQ(front.selection.has_value(), scenario.selection.has_value());
        if (front.selection && scenario.selection) {
            EXPECT_EQ(front.selection->box, scenario.selection->box);
            EXPECT_EQ(front.selection->text, scenario.selection->text);
        }
        if (!scenario.firstBoxWrites.empty()) {
            EXPECT_EQ(front.firstBoxWrites, scenario.firstBoxWrites);
        }
    }
}

// Indexes no control array has, which only a front end's mistake could send, change nothing.
TEST_F(Behaviour, IgnoresIndexesOfNoCalendar)
{
    front.perform({ Step::Type, 0, "0" });
    for (const std::int16_t index : { 5, -1, 255 }) {
        front.behaviour.Option1_Click(index);
        front.behaviour.Text2_Click(index);
    }
    EXPECT_EQ(front.behaviour.selectedCalendar(), form::StartCalendar);
    EXPECT_EQ(front.results[3], "平成 0年は平成 0年です");
    EXPECT_FALSE(front.selection);
}

// The setters raise nothing, so every nested handler is the behaviour's own: the current-year
// button converts twice through a front end that forwards nothing by itself.
TEST_F(Behaviour, RunsTheNestedHandlersItself)
{
    front.behaviour.Command1_Click();
    EXPECT_EQ(front.firstBoxWrites,
        (std::vector<std::string> {
            "平成 2026年は明治 2147年です", "西暦 2026年は明治 159年です" }));
    EXPECT_EQ(front.checked, form::CurrentYearCalendar);
}

// Form_Load only selects: nothing is converted, whatever the year box held.
TEST_F(Behaviour, LoadSelectsHeiseiAndConvertsNothing)
{
    FakeFrontEnd fresh;
    fresh.input = "0";
    fresh.behaviour.Form_Load();
    EXPECT_EQ(fresh.checked, form::StartCalendar);
    EXPECT_EQ(fresh.results, conversion::CalendarTexts {});
}

} // namespace
