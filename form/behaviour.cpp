#include "form/behaviour.h"

#include "conversion/conversion.h"

#include <array>
#include <charconv>

namespace form
{

void Behaviour::Form_Load()
{
    Nengo = conversion::DefaultIndex;
    frontEnd.checkOption1(Nengo);
}

void Behaviour::Text1_Change()
{
    convertInput();
}

void Behaviour::Option1_Click(std::int16_t Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= conversion::CalendarTable.size())
        return;
    Nengo = static_cast<std::uint8_t>(Index);
    convertInput();
}

void Behaviour::Command1_Click()
{
    std::array<char, 16> digits {};
    const auto end
        = std::to_chars(digits.data(), digits.data() + digits.size(), frontEnd.currentYear()).ptr;
    // Each step runs its own handler at once: the year is converted first in the calendar
    // selected now, then again as a Western year.
    frontEnd.setText1(std::string_view(digits.data(), end));
    frontEnd.checkOption1(conversion::WesternIndex);
}

void Behaviour::Command2_Click()
{
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = frontEnd.text2(i);
    frontEnd.setClipboardText(conversion::JoinResults(texts));
}

void Behaviour::Text2_Click(std::int16_t Index)
{
    if (Index >= 0 && static_cast<std::size_t>(Index) < conversion::CalendarTable.size())
        frontEnd.selectAllOfText2(static_cast<std::size_t>(Index));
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
    for (std::size_t i = 0; i < texts.size(); ++i)
        frontEnd.setText2(i, texts[i]);
}

} // namespace form
