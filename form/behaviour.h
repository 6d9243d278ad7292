// Form1's behaviour, written once for every front end: what each event of its controls does.
//
// A front end implements FrontEnd over its toolkit's controls, holds one Behaviour and forwards
// its user's events to the handlers: Text1's text changed by typing, deleting, pasting or an
// input method (Text1_Change); an option selected with the mouse or the keyboard
// (Option1_Click); a push button pressed (Command1_Click, Command2_Click); a click completed
// inside a result box (Text2_Click). The FrontEnd functions change a control silently, raising
// none of these: where the design runs a handler inside another (Command1_Click runs
// Text1_Change, then Option1_Click), the behaviour runs it itself, so no front end can forget it.
//
// The keyboard, which each front end maps to its toolkit:
// - Tab and Shift+Tab move through the rows of form::Controls in their order, stopping once in
//   each group; a group starts at a row whose startsGroup is set and takes the rows after it
//   that do not start one.
// - The options are one group: Tab stops at the selected one, the arrow keys move the selection
//   within them, and each move selects an option as a click does.
// - Return and Space press the focused push button. Return in a text box presses nothing.
#pragma once

#include "conversion/conversion.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace form
{

using conversion::CalendarIndex;

// The controls and the services of the platform, as the behaviour needs them. Texts are UTF-8.
// Each function changes its control and nothing else: no event of the toolkit's reaches the
// behaviour from it.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    [[nodiscard]] virtual std::string text1() const = 0;
    // Replaces the year box's text.
    virtual void setText1(std::string_view text) = 0;
    [[nodiscard]] virtual std::string text2(CalendarIndex index) const = 0;
    // Replaces a result box's text and shows its start, however long it is.
    virtual void setText2(CalendarIndex index, std::string_view text) = 0;
    // Selects the whole text of a result box; in an empty box, nothing.
    virtual void selectAllOfText2(CalendarIndex index) = 0;
    // Shows option index selected, and no other.
    virtual void checkOption1(CalendarIndex index) = 0;
    // Replaces the clipboard's text; where the clipboard cannot be had, nothing happens.
    virtual void setClipboardText(std::string_view text) = 0;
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
    // The year box's text changed: the conversion step.
    void Text1_Change();
    // Option Index was selected: it is the calendar from now on, and the input is converted in
    // it. The calendar already selected changes nothing, as some toolkits report a click on the
    // selected option; an Index that is no calendar's is ignored.
    void Option1_Click(std::int16_t Index);
    // The current-year button: the year of today, converted in the calendar selected, then
    // selected as a Western year, which converts it again. A step that changes nothing (the
    // year is already there, the Western calendar already selected) runs no handler.
    void Command1_Click();
    // The copy-all button: the five result boxes, as they stand, onto the clipboard.
    void Command2_Click();
    // A click into result box Index selects its whole sentence.
    void Text2_Click(std::int16_t Index);

    [[nodiscard]] CalendarIndex selectedCalendar() const { return Nengo; }

private:
    void convertInput();
    void Henkan(std::int32_t Seireki, std::int32_t Nendai);

    FrontEnd &frontEnd;
    CalendarIndex Nengo = 0; // the selected calendar's index, set by Form_Load
};

} // namespace form
