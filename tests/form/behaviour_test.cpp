// Form1's behaviour against a small fake front end that raises the change and click events as
// a toolkit does: a table of event sequences and what they leave behind.
#include "form/behaviour.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Texts = std::array<std::string, 5>;

// Holds the controls' state, and raises Text1_Change and Option1_Click where the text or the
// selection changes, whether the user or the behaviour changed it.
class FakeFrontEnd : public form::FrontEnd
{
public:
    std::string input;
    Texts results;
    std::vector<std::string> firstBoxHistory; // every text written into Text2(0)
    std::optional<std::size_t> checked;
    std::optional<std::size_t> selectedBox;
    std::optional<std::string> clipboard;
    form::Behaviour behaviour { *this };

    void type(const std::string &text)
    {
        if (text != input) {
            input = text;
            behaviour.Text1_Change();
        }
    }
    void clickOption(std::size_t index) { checkOption1(index); }

    std::string text1() const override { return input; }
    void setText1(std::string_view text) override { type(std::string(text)); }
    std::string text2(std::size_t index) const override { return results[index]; }
    void setText2(std::size_t index, std::string_view text) override
    {
        results[index] = text;
        if (index == 0)
            firstBoxHistory.emplace_back(text);
    }
    void selectAllOfText2(std::size_t index) override { selectedBox = index; }
    void checkOption1(std::size_t index) override
    {
        if (checked != index) {
            checked = index;
            behaviour.Option1_Click(static_cast<std::int16_t>(index));
        }
    }
    void setClipboardText(std::string_view text) override { clipboard = text; }
    int currentYear() const override { return 2026; }
};

// The five sentences for an entered year read in the calendar labelled `label`, from the year
// it gives in each calendar.
Texts Sentences(const std::string &label, int entered, const std::array<long long, 5> &years)
{
    const auto signedText
        = [](long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); };
    const std::array<std::string, 5> phrases
        = { "年は明治", "年は大正", "年は昭和", "年は平成", "年は西暦" };
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = label + signedText(entered) + phrases[i] + signedText(years[i]) + "年です";
    return texts;
}

const Texts NoResults {};
const Texts HeiseiZero = Sentences("平成", 0, { 121, 77, 63, 0, 1988 });
const Texts HeiseiTwentyOne = Sentences("平成", 21, { 142, 98, 84, 21, 2009 });
const Texts Western2026 = Sentences("西暦", 2026, { 159, 115, 101, 38, 2026 });

struct Step {
    enum { Type, ClickOption, RawOptionClick, Command1, Command2, ClickResult, EditResult } what;
    int index = 0;
    std::string text {};
};

struct Case {
    const char *name;
    std::vector<Step> steps;
    Texts results;
    std::size_t calendar;
    std::string input;
    std::vector<std::string> firstBoxHistory {}; // checked where not empty
    std::optional<std::string> clipboard {};
    std::optional<std::size_t> selectedBox {};
};

void Perform(FakeFrontEnd &front, const Step &step)
{
    switch (step.what) {
    case Step::Type:
        front.type(step.text);
        break;
    case Step::ClickOption:
        front.clickOption(static_cast<std::size_t>(step.index));
        break;
    case Step::RawOptionClick:
        front.behaviour.Option1_Click(static_cast<std::int16_t>(step.index));
        break;
    case Step::Command1:
        front.behaviour.Command1_Click();
        break;
    case Step::Command2:
        front.behaviour.Command2_Click();
        break;
    case Step::ClickResult:
        front.behaviour.Text2_Click(static_cast<std::int16_t>(step.index));
        break;
    case Step::EditResult:
        front.results[static_cast<std::size_t>(step.index)] = step.text;
        break;
    }
}

// clang-format off
const Case Cases[] = {
    // Opening and typing
    { "nothing -> empty, Heisei", {}, NoResults, 3, "" },
    { "0 -> Heisei 0", { { Step::Type, 0, "0" } }, HeiseiZero, 3, "0" },
    { "21, 21a -> 21 stays", { { Step::Type, 0, "21" }, { Step::Type, 0, "21a" } }, HeiseiTwentyOne, 3, "21a" },
    { "21, 21a, hand edit, 21 -> converted again",
      { { Step::Type, 0, "21" }, { Step::Type, 0, "21a" }, { Step::EditResult, 3, "edited" }, { Step::Type, 0, "21" } },
      HeiseiTwentyOne, 3, "21" },
    { "21, deleted -> 21 stays", { { Step::Type, 0, "21" }, { Step::Type, 0, "" } }, HeiseiTwentyOne, 3, "" },
    // Choosing a calendar
    { "Showa, nothing typed -> only selected", { { Step::ClickOption, 2 } }, NoResults, 2, "" },
    { "Showa, then 0 -> Showa 0", { { Step::ClickOption, 2 }, { Step::Type, 0, "0" } },
      Sentences("昭和", 0, { 58, 14, 0, -63, 1925 }), 2, "0" },
    { "0, then Meiji -> Meiji 0", { { Step::Type, 0, "0" }, { Step::ClickOption, 0 } },
      Sentences("明治", 0, { 0, -44, -58, -121, 1867 }), 0, "0" },
    // The current-year button: converted in the calendar selected, then as a Western year
    { "current year in Heisei -> twice, ends Western", { { Step::Command1 } }, Western2026, 4, "2026",
      { "平成 2026年は明治 2147年です", "西暦 2026年は明治 159年です" } },
    { "current year in Western -> once", { { Step::ClickOption, 4 }, { Step::Command1 } }, Western2026, 4, "2026",
      { "西暦 2026年は明治 159年です" } },
    // Copy all and select all
    { "copy all first -> four line breaks", { { Step::Command2 } }, NoResults, 3, "", {}, "\r\n\r\n\r\n\r\n" },
    { "0, hand edit, copy all -> as they stand",
      { { Step::Type, 0, "0" }, { Step::EditResult, 2, " my note " }, { Step::Command2 } },
      { HeiseiZero[0], HeiseiZero[1], " my note ", HeiseiZero[3], HeiseiZero[4] }, 3, "0", {},
      HeiseiZero[0] + "\r\n" + HeiseiZero[1] + "\r\n my note \r\n" + HeiseiZero[3] + "\r\n" + HeiseiZero[4] },
    { "0, click into Text2(1) -> selected", { { Step::Type, 0, "0" }, { Step::ClickResult, 1 } }, HeiseiZero, 3, "0",
      {}, {}, 1 },
    // Unusable input and events out of range change nothing
    { "21, then unusable texts -> 21 stays",
      { { Step::Type, 0, "21" }, { Step::Type, 0, "1,868" }, { Step::Type, 0, "2e9" }, { Step::Type, 0, "-" },
        { Step::Type, 0, "1e999" }, { Step::Type, 0, "平成" } },
      HeiseiTwentyOne, 3, "平成" },
    { "option 5 or -1 -> ignored",
      { { Step::Type, 0, "0" }, { Step::RawOptionClick, 5 }, { Step::RawOptionClick, -1 }, { Step::ClickResult, 5 } },
      HeiseiZero, 3, "0" },
};
// clang-format on

TEST(Behaviour, LeavesWhatEachEventSequenceShould)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        FakeFrontEnd front;
        front.behaviour.Form_Load();
        for (const Step &step : c.steps)
            Perform(front, step);
        EXPECT_EQ(front.results, c.results);
        EXPECT_EQ(front.behaviour.selectedCalendar(), c.calendar);
        EXPECT_EQ(front.checked, c.calendar);
        EXPECT_EQ(front.input, c.input);
        if (!c.firstBoxHistory.empty()) {
            EXPECT_EQ(front.firstBoxHistory, c.firstBoxHistory);
        }
        EXPECT_EQ(front.clipboard, c.clipboard);
        EXPECT_EQ(front.selectedBox, c.selectedBox);
    }
}

} // namespace
