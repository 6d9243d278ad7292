// Prints the design's rows (their places on the client area at 96 dpi) and the scenario table
// as JSON, for the page's tests to check and replay in the browsers.
#include "form/design.h"
#include "tests/form/scenarios.h"

#include <iostream>
#include <string>

namespace
{

// Wraps the text in double quotes and escapes only the quote, the backslash, CR and LF, so a
// caption such as a"b followed by a line feed comes out as "a\"b\n"; every other byte, UTF-8
// included, is copied unchanged.
std::string Json(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Gives each step kind the name the page's tests replay it by; a value outside the listed kinds
// falls through to the empty name.
const char *KindName(scenarios::Step::Kind kind)
{
    using scenarios::Step;
    switch (kind) {
    case Step::Type:
        return "Type";
    case Step::Home:
        return "Home";
    case Step::Backspace:
        return "Backspace";
    case Step::Clear:
        return "Clear";
    case Step::Paste:
        return "Paste";
    case Step::ClickOption:
        return "ClickOption";
    case Step::PressCommand1:
        return "PressCommand1";
    case Step::PressCommand2:
        return "PressCommand2";
    case Step::ClickResult:
        return "ClickResult";
    case Step::EditResult:
        return "EditResult";
    }
    return "";
}

} // namespace

// Writes a single JSON object to standard output: first each control row, then the client size,
// title, pinned year and clipboard text, then every scenario.
int main()
{
    std::cout << "{\"controls\": [\n";
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        const form::Rect place = form::PlaceOnClientArea(row);
        // Converts a row's twips to pixels at the design's 96 dpi, so the page gets the same
        // places the Windows test checks at that density.
        const auto px = [](int twips) { return form::Pixels(twips, form::DesignDpi); };
        // A comma follows every row but the last, because JSON allows no comma after the final
        // element.
        std::cout << "{\"name\": " << Json(row.name) << ", \"caption\": " << Json(row.caption)
                  << ", \"accessibleName\": " << Json(form::AccessibleName(row))
                  << ", \"left\": " << px(place.left) << ", \"top\": " << px(place.top)
                  << ", \"width\": " << px(place.width) << ", \"height\": " << px(place.height)
                  << ", \"fontPixels\": " << form::PointsToPixels(row.points, form::DesignDpi)
                  << "}" << (i + 1 < form::Controls.size() ? "," : "") << "\n";
    }
    std::cout << "], \"clientWidth\": " << form::Pixels(form::ClientWidth, form::DesignDpi)
              << ", \"clientHeight\": " << form::Pixels(form::ClientHeight, form::DesignDpi)
              << ", \"title\": " << Json(form::WindowTitle())
              << ", \"pinnedYear\": " << scenarios::PinnedYear
              << ", \"clipboardBefore\": " << Json(scenarios::ClipboardBefore)
              << ", \"scenarios\": [\n";
    const auto &all = scenarios::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const scenarios::Scenario &s = all[i];
        std::cout << "{\"name\": " << Json(s.name) << ", \"steps\": [";
        for (std::size_t j = 0; j < s.steps.size(); ++j)
            std::cout << (j ? ", " : "") << "{\"kind\": \"" << KindName(s.steps[j].kind)
                      << "\", \"index\": " << int(s.steps[j].index)
                      << ", \"text\": " << Json(s.steps[j].text) << "}";
        // The calendar is printed through int so it appears as a number in the JSON.
        std::cout << "], \"input\": " << Json(s.input) << ", \"calendar\": " << int(s.calendar)
                  << ", \"results\": [";
        for (std::size_t j = 0; j < s.results.size(); ++j)
            std::cout << (j ? ", " : "") << Json(s.results[j]);
        std::cout << "], \"clipboard\": " << Json(s.clipboard) << ", \"selection\": ";
        // A scenario with no expected selection writes JSON null instead of an object.
        if (s.selection)
            std::cout << "{\"box\": " << int(s.selection->box)
                      << ", \"text\": " << Json(s.selection->text) << "}";
        else
            std::cout << "null";
        // The texts set into the first result box, in order, which the Windows test records
        // through TextRecorder and compares with these.
        std::cout << ", \"firstBoxWrites\": [";
        for (std::size_t j = 0; j < s.firstBoxWrites.size(); ++j)
            std::cout << (j ? ", " : "") << Json(s.firstBoxWrites[j]);
        // As with the rows, the separating comma is left off after the last scenario.
        std::cout << "]}" << (i + 1 < all.size() ? "," : "") << "\n";
    }
    // Closes the scenarios array and then the outer object.
    std::cout << "]}\n";
}
