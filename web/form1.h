// Form1, the program's one window, over the page's own elements.
//
// index.html already holds every control of the design's rows, drawn before any code arrives
// (make_page writes it); this class only wires them to form::Behaviour, which holds the calendar
// selected (Nengo) and does the work. The page's events forwarded: Text1's input (none while an
// input method composes; its commit once, in the characters the same keys give with the method
// off) runs Text1_Change, an option's change Option1_Click, a button's click Command1_Click or
// Command2_Click, a click into a result box Text2_Click. A paste or a drop keeps its first line.
// Setting an element's value or checking a radio from code raises no event in a page, as the
// FrontEnd contract asks.
//
// The names Form1, Text1, Option1, Command1, Text2, Command2, Text1_Change, Option1_Click,
// Command1_Click, Command2_Click, Text2_Click and Nengo are the program's own, from its design;
// keep them as they are.
#pragma once

#include "form/behaviour.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

class Form1 : private form::FrontEnd
{
public:
    // Finds the page's controls by their rows' names, runs Form_Load and listens to them.
    Form1();

    // The page's events, as the listeners hand them over.
    void OnInput(emscripten::val event);
    void OnCompositionEnd(emscripten::val event);
    void OnInsertion(emscripten::val event);
    void OnOptionChange(emscripten::val event);
    void OnClick(emscripten::val event);
    void OnPress(emscripten::val event);

private:
    std::string text1() const override;
    void setText1(std::string_view text) override;
    std::string text2(form::CalendarIndex index) const override;
    void setText2(form::CalendarIndex index, std::string_view text) override;
    void selectAllOfText2(form::CalendarIndex index) override;
    void checkOption1(form::CalendarIndex index) override;
    void setClipboardText(std::string_view text) override;

    emscripten::val Text1;
    std::vector<emscripten::val> Option1;
    emscripten::val Command1;
    std::vector<emscripten::val> Text2;
    emscripten::val Command2;
    bool justCommitted = false; // an input method's commit was converted; its input event follows
    form::Behaviour behaviour { *this };
};
