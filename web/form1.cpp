#include "web/form1.h"

#include "form/design.h"
#include "form/text_rules.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace
{

// The one window: the listeners below hand it the page's events.
Form1 *listening = nullptr;

val ById(std::string_view name)
{
    return val::global("document").call<val>("getElementById", std::string(name));
}

// A JavaScript string's UTF-16 code units.
std::u16string Utf16(const val &text)
{
    std::u16string units(text["length"].as<std::size_t>(), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(text.call<int>("charCodeAt", i));
    return units;
}

// A listener for an event of the page's, forwarded to the window.
template <void (Form1::*Handler)(val)> void Forward(val event)
{
    if (listening)
        (listening->*Handler)(event);
}

void Listen(const val &element, const char *event, const char *listener)
{
    element.call<void>("addEventListener", std::string(event), val::module_property(listener));
}

void Ignore(val) { }

} // namespace

EMSCRIPTEN_BINDINGS(koyomimaru_form1)
{
    emscripten::function("koyomimaruOnInput", &Forward<&Form1::OnInput>);
    emscripten::function("koyomimaruOnCompositionEnd", &Forward<&Form1::OnCompositionEnd>);
    emscripten::function("koyomimaruOnInsertion", &Forward<&Form1::OnInsertion>);
    emscripten::function("koyomimaruOnOptionChange", &Forward<&Form1::OnOptionChange>);
    emscripten::function("koyomimaruOnClick", &Forward<&Form1::OnClick>);
    emscripten::function("koyomimaruOnPress", &Forward<&Form1::OnPress>);
    emscripten::function("koyomimaruIgnore", &Ignore);
}

Form1::Form1()
    : Text1(ById(form::Controls[form::row::Text1].name))
    , Command1(ById(form::Controls[form::row::Command1].name))
    , Command2(ById(form::Controls[form::row::Command2].name))
{
    for (std::size_t i = 0; i < conversion::CalendarTable.size(); ++i) {
        Option1.push_back(ById(form::Controls[form::row::Option1(i)].name));
        Text2.push_back(ById(form::Controls[form::row::Text2(i)].name));
    }
    listening = this;
    behaviour.Form_Load();

    Listen(Text1, "input", "koyomimaruOnInput");
    Listen(Text1, "compositionend", "koyomimaruOnCompositionEnd");
    for (const val &box : Text2) {
        Listen(box, "mousedown", "koyomimaruOnPress");
        Listen(box, "click", "koyomimaruOnClick");
    }
    for (const val &box : { Text1, Text2[0], Text2[1], Text2[2], Text2[3], Text2[4] })
        Listen(box, "paste", "koyomimaruOnInsertion");
    for (const val &option : Option1)
        Listen(option, "change", "koyomimaruOnOptionChange");
    Listen(Command1, "click", "koyomimaruOnClick");
    Listen(Command2, "click", "koyomimaruOnClick");
}

// Typing, deleting, an undo: the conversion step. Not while an input method composes, whose
// text is not yet the user's; and not for the input event that follows a commit in some
// browsers, which the commit has converted already.
void Form1::OnInput(val event)
{
    if (event["isComposing"].as<bool>())
        return;
    if (justCommitted) {
        justCommitted = false;
        if (event["inputType"].as<std::string>() == "insertCompositionText")
            return;
    }
    behaviour.Text1_Change();
}

// An input method committed its text: full-width forms become the ASCII characters the same keys
// give with the method off, as where the year box takes no input method, and the box converts.
void Form1::OnCompositionEnd(val)
{
    const std::string typed = text1();
    const std::string plain = form::HalfWidth(typed);
    if (plain != typed)
        setText1(plain);
    justCommitted = true;
    behaviour.Text1_Change();
}

// A paste into a text box keeps its first line, within the box's limit; the browser would join
// the lines instead.
void Form1::OnInsertion(val event)
{
    val box = event["target"];
    const val data = event["clipboardData"];
    if (data.isUndefined() || data.isNull())
        return;
    event.call<void>("preventDefault");
    const val pasted = data.call<val>("getData", std::string("text/plain"));
    const auto start = box["selectionStart"].as<std::size_t>();
    const auto end = box["selectionEnd"].as<std::size_t>();
    const auto length = box["value"]["length"].as<std::size_t>();
    const int limit = box["maxLength"].as<int>(); // -1 where the box has none
    const std::size_t room = limit < 0 ? std::u16string_view::npos
                                       : static_cast<std::size_t>(limit) - (length - (end - start));
    const std::size_t kept = form::PastedLine(Utf16(pasted), room).size();
    box.call<void>(
        "setRangeText", pasted.call<val>("slice", 0, kept), start, end, std::string("end"));
    if (box.strictlyEquals(Text1))
        behaviour.Text1_Change();
}

void Form1::OnOptionChange(val event)
{
    behaviour.Option1_Click(static_cast<std::int16_t>(event["target"]["value"].as<int>()));
}

void Form1::OnClick(val event)
{
    const val target = event["currentTarget"];
    if (target.strictlyEquals(Command1))
        return behaviour.Command1_Click();
    if (target.strictlyEquals(Command2))
        return behaviour.Command2_Click();
    for (std::size_t i = 0; i < Text2.size(); ++i)
        if (target.strictlyEquals(Text2[i]))
            behaviour.Text2_Click(static_cast<std::int16_t>(i));
}

// A press into the result box that has the focus keeps its selection: the browser would place
// the caret after the click had selected the sentence again, as every click does.
void Form1::OnPress(val event)
{
    if (event["currentTarget"].strictlyEquals(val::global("document")["activeElement"]))
        event.call<void>("preventDefault");
}

std::string Form1::text1() const
{
    return Text1["value"].as<std::string>();
}

void Form1::setText1(std::string_view text)
{
    Text1.set("value", std::string(text));
}

std::string Form1::text2(form::CalendarIndex index) const
{
    return Text2[index]["value"].as<std::string>();
}

void Form1::setText2(form::CalendarIndex index, std::string_view text)
{
    val &box = Text2[index];
    box.set("value", std::string(text));
    // A sentence longer than its box shows its beginning, not its end.
    box.set("scrollLeft", 0);
}

void Form1::selectAllOfText2(form::CalendarIndex index)
{
    val &box = Text2[index];
    box.call<void>("setSelectionRange", 0, box["value"]["length"]);
}

void Form1::checkOption1(form::CalendarIndex index)
{
    Option1[index].set("checked", true);
}

// The asynchronous clipboard, inside the click that asked for it. Where the browser offers
// none (no secure context) or refuses, nothing else changes.
void Form1::setClipboardText(std::string_view text)
{
    const val clipboard = val::global("navigator")["clipboard"];
    if (clipboard.isUndefined())
        return;
    clipboard.call<val>("writeText", std::string(text))
        .call<void>("catch", val::module_property("koyomimaruIgnore"));
}
