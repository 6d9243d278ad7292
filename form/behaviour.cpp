#include "form/behaviour.h"

#include "form/clock.h"
#include "form/design.h"

#include <optional>

namespace form
{

namespace
{

// The calendar of a control-array index, where it is one.
std::optional<CalendarIndex> CalendarOf(std::int16_t Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= conversion::CalendarTable.size())
        return std::nullopt;
    return static_cast<CalendarIndex>(Index);
}

} // namespace

void Behaviour::Form_Load()
{
    Nengo = StartCalendar;
    frontEnd.checkOption1(Nengo);
}

void Behaviour::Text1_Change()
{
    convertInput();
}

void Behaviour::Option1_Click(std::int16_t Index)
{
    const auto calendar = CalendarOf(Index);
    if (!calendar || *calendar == Nengo)
        return;
    Nengo = *calendar;
    convertInput();
}

void Behaviour::Command1_Click()
{
    // Each step runs its own handler at once, as the design's toolkit does for a change made
    // from code: the year is converted first in the calendar selected now, then again as a
    // Western year.
    const std::string year = std::to_string(CurrentYear());
    if (frontEnd.text1() != year) {
        frontEnd.setText1(year);
        Text1_Change();
    }
    if (Nengo != CurrentYearCalendar) {
        frontEnd.checkOption1(CurrentYearCalendar);
        Option1_Click(CurrentYearCalendar);
    }
}

void Behaviour::Command2_Click()
{
    conversion::CalendarTexts texts;
    for (CalendarIndex i = 0; i < texts.size(); ++i)
        texts[i] = frontEnd.text2(i);
    frontEnd.setClipboardText(conversion::JoinResults(texts));
}

void Behaviour::Text2_Click(std::int16_t Index)
{
    if (const auto calendar = CalendarOf(Index))
        frontEnd.selectAllOfText2(*calendar);
}

// The conversion step: unusable input leaves every control as it is.
void Behaviour::convertInput()
{
    if (const auto years = conversion::ReadInput(frontEnd.text1(), Nengo))
        Henkan(years->Seireki, years->Nendai);
}

void Behaviour::Henkan(std::int32_t Seireki, std::int32_t Nendai)
{
    const auto texts
        = conversion::ResultTexts(conversion::CalendarTable[Nengo].label, Seireki, Nendai);
    for (CalendarIndex i = 0; i < texts.size(); ++i)
        frontEnd.setText2(i, texts[i]);
}

} // namespace form
