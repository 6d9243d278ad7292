// Writes the page of the browser's program: index.html with the window already drawn, every
// control of the design's rows at its place, in its look, in one file, so that the first paint
// waits for nothing else. The WebAssembly module only wires what is there.
//
//     make_page FOLDER
#include "form/design.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

// The window's size in the design's pixels, and where the frames stand on a screen narrower
// than the window: one above the other, each as designed, with the arrow pointing down between
// them, all scaled to fill the width.
constexpr int Px(int twips)
{
    return form::Pixels(twips, form::DesignDpi);
}
const form::Rect Frame1 = form::Controls[form::row::Frame1].place;
const form::Rect Frame2 = form::Controls[form::row::Frame2].place;
const int Margin = Px(Frame1.left);
const int NarrowWidth = 2 * Margin + Px(std::max(Frame1.width, Frame2.width));
const int ArrowLength = Px(form::Arrow[0].x2 - form::Arrow[0].x1);
const int NarrowFrame2Top = Px(Frame1.top + Frame1.height) + ArrowLength + 2 * Margin;
const int NarrowHeight = NarrowFrame2Top + Px(Frame2.height) + Margin;

// A length of the design's pixels, scaled by the page's unit.
std::string U(int pixels)
{
    return "calc(var(--u) * " + std::to_string(pixels) + ")";
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The faces to draw in: the design's list, then the Japanese Gothic faces that macOS and iOS,
// Android and Windows ship under other names, then whatever sans-serif face the system has.
std::string FontFamily()
{
    std::string family;
    for (std::string_view face : form::Faces) {
        family += '"';
        family += face;
        family += "\", ";
    }
    family += "\"Hiragino Sans\", \"Hiragino Kaku Gothic ProN\", \"Noto Sans JP\", \"Meiryo\", "
              "sans-serif";
    return family;
}

// The CSS rule placing a control: its row's place, in its frame or on the window.
std::string Place(std::string_view selector, const form::Rect &place)
{
    return std::string(selector) + " { left: " + U(Px(place.left)) + "; top: " + U(Px(place.top))
        + "; width: " + U(Px(place.width)) + "; height: " + U(Px(place.height)) + "; }\n";
}

std::string Id(std::string_view name)
{
    // Parentheses are no plain CSS: "Option1(0)" is selected by its id attribute.
    return "[id=\"" + std::string(name) + "\"]";
}

std::string Css()
{
    std::ostringstream css;
    css << "/* The window as designed, in the design's pixels times --u: one CSS pixel where the\n"
           "   screen is as wide as the window, more on a narrower one, so that it fills it. */\n"
        << ":root { --u: 1px; color-scheme: light; }\n"
        << "body { margin: 0; background: #f0f0f0; color: #000; }\n"
        << "#Form1 { position: relative; width: " << U(Px(form::ClientWidth))
        << "; height: " << U(Px(form::ClientHeight)) << "; font-family: " << FontFamily()
        << "; font-size: " << U(form::PointsToPixels(12, form::DesignDpi)) << "; }\n"
        << "#Form1 * { box-sizing: border-box; margin: 0; font: inherit; }\n"
        << "fieldset, legend, label, input, button, svg { position: absolute; }\n"
        << "fieldset { border: 0; padding: 0; min-width: 0; }\n"
        << "/* The frame's line, half the caption's height down, under the caption. */\n"
        << "fieldset::before { content: \"\"; position: absolute; inset: "
        << U(form::PointsToPixels(form::Controls[form::row::Frame1].points, form::DesignDpi) / 2)
        << " 0 0 0; border: 1px solid #a0a0a0; }\n"
        << "legend { left: " << U(Margin) << "; top: 0; padding: 0 " << U(2)
        << "; line-height: 1; background: #f0f0f0; float: none; width: auto; }\n"
        << "label { display: flex; align-items: center; gap: " << U(4) << "; }\n"
        << "label input { position: static; width: " << U(13) << "; height: " << U(13) << "; }\n"
        << "input[type=text] { padding: 0 " << U(2) << "; border: 1px solid #7a7a7a; "
        << "background: #fff; color: #000; }\n"
        << "button { border: 1px solid #adadad; background: #e1e1e1; color: #000; }\n"
        << "svg { left: 0; top: 0; width: 100%; height: 100%; pointer-events: none; "
           "overflow: visible; }\n"
        << "line { stroke: currentColor; stroke-width: 1px; vector-effect: non-scaling-stroke; }\n"
        << ".down { display: none; }\n"
        << ".caption { position: absolute; width: 1px; height: 1px; overflow: hidden; "
           "clip-path: inset(50%); white-space: nowrap; }\n";
    for (const form::Control &row : form::Controls) {
        const std::string selector = row.kind == form::Kind::OptionButton
            ? Id(std::string(row.name) + "-label")
            : Id(row.name);
        css << Place(selector, row.place);
        if (row.points != form::Controls[form::row::Frame1].points)
            css << Id(row.name)
                << " { font-size: " << U(form::PointsToPixels(row.points, form::DesignDpi))
                << "; }\n";
    }
    css << "/* A screen narrower than the window: the frames one above the other. */\n"
        << "@media (max-width: " << Px(form::ClientWidth) - 0.02 << "px) {\n"
        << "  :root { --u: max(1px, calc(100vw / " << NarrowWidth << ")); }\n"
        << "  #Form1 { width: " << U(NarrowWidth) << "; height: " << U(NarrowHeight) << "; }\n"
        << "  " << Id("Frame1") << " { left: " << U((NarrowWidth - Px(Frame1.width)) / 2) << "; }\n"
        << "  " << Id("Frame2") << " { left: " << U(Margin) << "; top: " << U(NarrowFrame2Top)
        << "; }\n"
        << "  .right { display: none; }\n"
        << "  .down { display: block; }\n"
        << "}\n";
    return css.str();
}

// The arrow's lines, in the design's pixels; turned to point down, about the point it starts
// from, for the narrow screen.
std::string Arrow()
{
    std::ostringstream svg;
    const auto line = [&](int x1, int y1, int x2, int y2) {
        svg << "<line x1=\"" << x1 << ".5\" y1=\"" << y1 << ".5\" x2=\"" << x2 << ".5\" y2=\"" << y2
            << ".5\"/>";
    };
    svg << "<svg class=\"right\" viewBox=\"0 0 " << Px(form::ClientWidth) << " "
        << Px(form::ClientHeight) << "\" aria-hidden=\"true\">";
    for (const form::Line &l : form::Arrow)
        line(Px(l.x1), Px(l.y1), Px(l.x2), Px(l.y2));
    svg << "</svg>";
    // Down: x and y of each line's offsets from the shaft's start swapped, under Frame1.
    const int x0 = NarrowWidth / 2, y0 = Px(Frame1.top + Frame1.height) + Margin;
    const int sx = Px(form::Arrow[0].x1), sy = Px(form::Arrow[0].y1);
    svg << "<svg class=\"down\" viewBox=\"0 0 " << NarrowWidth << " " << NarrowHeight
        << "\" aria-hidden=\"true\">";
    for (const form::Line &l : form::Arrow)
        line(x0 + Px(l.y1) - sy, y0 + Px(l.x1) - sx, x0 + Px(l.y2) - sy, y0 + Px(l.x2) - sx);
    svg << "</svg>";
    return svg.str();
}

std::string Control(const form::Control &row)
{
    const std::string id = Escaped(row.name);
    const std::string caption = Escaped(row.caption);
    switch (row.kind) {
    case form::Kind::Frame:
        return "";
    case form::Kind::TextBox: {
        std::string box = "<input type=\"text\" id=\"" + id + "\" aria-label=\""
            + Escaped(form::AccessibleName(row)) + "\" autocomplete=\"off\" spellcheck=\"false\"";
        if (row.maxLength > 0)
            box += " maxlength=\"" + std::to_string(row.maxLength) + "\"";
        // A phone brings up its number keys for the year.
        if (!row.inputMethod)
            box += " inputmode=\"decimal\"";
        return box + " value=\"" + caption + "\">";
    }
    case form::Kind::OptionButton: {
        const int calendar = *row.calendar;
        return "<label id=\"" + id + "-label\"><input type=\"radio\" name=\"Option1\" id=\"" + id
            + "\" value=\"" + std::to_string(calendar) + "\""
            + (calendar == form::StartCalendar ? " checked" : "") + ">" + caption + "</label>";
    }
    case form::Kind::PushButton:
        return "<button type=\"button\" id=\"" + id + "\">" + caption + "</button>";
    }
    return "";
}

// The SHA-256 digest of the text (FIPS 180-4), in Base64: how a Content-Security-Policy allows
// the one style sheet the page holds, and no other.
std::string Sha256Base64(std::string_view text)
{
    constexpr std::array<std::uint32_t, 64> k = { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5,
        0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be,
        0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
        0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152,
        0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e,
        0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624,
        0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3,
        0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
        0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2 };
    std::array<std::uint32_t, 8> h = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f,
        0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };

    std::string message(text);
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56)
        message += '\0';
    for (int shift = 56; shift >= 0; shift -= 8)
        message += static_cast<char>((bits >> shift) & 0xFF);

    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w {};
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(message[block + i * 4 + j]);
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
            const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            v = { t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6] };
        }
        for (std::size_t i = 0; i < 8; ++i)
            h[i] += v[i];
    }

    std::string digest;
    for (std::uint32_t word : h)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest += static_cast<char>((word >> shift) & 0xFF);
    constexpr std::string_view alphabet
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    for (std::size_t i = 0; i < digest.size(); i += 3) {
        std::uint32_t group = static_cast<unsigned char>(digest[i]) << 16;
        if (i + 1 < digest.size())
            group |= static_cast<unsigned char>(digest[i + 1]) << 8;
        if (i + 2 < digest.size())
            group |= static_cast<unsigned char>(digest[i + 2]);
        for (std::size_t j = 0; j < 4; ++j)
            base64 += i + j <= digest.size() ? alphabet[(group >> (18 - 6 * j)) & 63] : '=';
    }
    return base64;
}

std::string Html()
{
    const std::string css = Css();
    std::ostringstream html;
    // Only the page's own files, its one style sheet, and the compiling of its WebAssembly.
    html << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
            "script-src 'self' 'wasm-unsafe-eval'; style-src 'sha256-"
         << Sha256Base64(css)
         << "'; img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'\">\n"
         << "<title>" << Escaped(form::WindowTitle()) << "</title>\n"
         << "<meta name=\"description\" content=\"明治・大正・昭和・平成の年号と西暦の年を"
            "相互に変換します。\">\n"
         << "<style>" << css << "</style>\n"
         << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         << "<link rel=\"icon\" href=\"icon-192.png\">\n"
         << "<script src=\"koyomimaru.js\" defer></script>\n"
         << "</head>\n<body>\n<main id=\"Form1\">\n"
         // The window's caption, as a desktop's title bar says it: for screen readers and search
         // engines, not drawn.
         << "<h1 class=\"caption\">" << Escaped(form::WindowTitle()) << "</h1>\n";
    // Every row in tab order; a frame holds the rows after it up to the next frame.
    bool inFrame = false;
    for (const form::Control &row : form::Controls) {
        if (row.kind == form::Kind::Frame) {
            if (inFrame)
                html << "</fieldset>\n";
            html << "<fieldset id=\"" << Escaped(row.name) << "\"><legend>" << Escaped(row.caption)
                 << "</legend>\n";
            inFrame = true;
            continue;
        }
        html << Control(row) << "\n";
    }
    html << "</fieldset>\n" << Arrow() << "\n</main>\n</body>\n</html>\n";
    return html.str();
}

bool Write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_page FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    if (!Write(folder + "/index.html", Html())) {
        std::cerr << "make_page: cannot write into " << folder << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
