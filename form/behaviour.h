// Form1's behaviour, written once for every front end: what each event of its controls does.
//
// A front end implements FrontEnd over its toolkit's controls, holds one Behaviour and forwards
// its controls' events to the handlers. Changing the year box or checking an option from code
// runs the same handler as a user's change (Text1_Change, Option1_Click), before the change
// returns: Command1_Click runs Text1_Change and then Option1_Click inside it. A front end whose
// toolkit raises no event for a change made from code raises it itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace form
{

// The controls and the services of the platform, as the behaviour needs them. Texts are UTF-8.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    [[nodiscard]] virtual std::string text1() const = 0;
    // Replaces the year box's text; runs Text1_Change as typing does.
    virtual void setText1(std::string_view text) = 0;
    [[nodiscard]] virtual std::string text2(std::size_t index) const = 0;
    // Replaces a result box's text and shows its start, however long it is.
    virtual void setText2(std::size_t index, std::string_view text) = 0;
    // Selects the whole text of a result box; in an empty box, nothing.
    virtual void selectAllOfText2(std::size_t index) = 0;
    // Selects option index (and no other); where it was not selected, runs Option1_Click.
    virtual void checkOption1(std::size_t index) = 0;
    // Replaces the clipboard's text; where the clipboard cannot be had, nothing happens.
    virtual void setClipboardText(std::string_view text) = 0;
    // The year of the current local date.
    [[nodiscard]] virtual int currentYear() const = 0;
};

// The event handlers, under the design's names, and the calendar selected (Nengo).
class Behaviour
{
public:
    explicit Behaviour(FrontEnd &frontEnd)
        : frontEnd(frontEnd)
    {
    }

    // The window is made: Heisei is the calendar, and its option is shown selected.
    void Form_Load();
    // The year box's text changed, by the user or from code: the conversion step.
    void Text1_Change();
    // Option Index was selected, by the user or from code: it is the calendar from now on, and
    // the input is converted in it.
    void Option1_Click(std::int16_t Index);
    // The current-year button: the year of today, converted in the calendar selected, then
    // selected as a Western year, which converts it again.
    void Command1_Click();
    // The copy-all button: the five result boxes, as they stand, onto the clipboard.
    void Command2_Click();
    // A click into result box Index selects its whole sentence.
    void Text2_Click(std::int16_t Index);

    [[nodiscard]] std::uint8_t selectedCalendar() const { return Nengo; }

private:
    void convertInput();
    void Henkan(std::int32_t Seireki, std::int32_t Nendai);

    FrontEnd &frontEnd;
    std::uint8_t Nengo = 0; // the selected calendar's index, set by Form_Load
};

} // namespace form
