// Form1 on Windows, in the test's own process: places and fonts at the window's density, the
// keyboard through the system's own input (SendInput), the input method, the clipboard's bytes,
// and what MSAA says; all read back through the system's APIs.
#include "form/clock.h"
#include "form/design.h"
#include "koyomimaru/version.h"
#include "resources/icon.h"
#include "tests/form/scenarios.h"
#include "tests/win32/system_input.h"
#include "win32/fonts.h"
#include "win32/form1.h"
#include "win32/utf16.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <imm.h>
#include <oleacc.h>
#include <uxtheme.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

const std::vector<std::wstring> HeiseiZero = {
    L"平成 0年は明治 121年です",
    L"平成 0年は大正 77年です",
    L"平成 0年は昭和 63年です",
    L"平成 0年は平成 0年です",
    L"平成 0年は西暦 1988年です",
};

std::wstring Joined(const std::vector<std::wstring> &lines)
{
    std::wstring joined;
    for (const std::wstring &line : lines)
        joined += (joined.empty() ? L"" : L"\r\n") + line;
    return joined;
}

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The pixels of a bitmap of width x height, row by row from the top, each 0xAARRGGBB.
std::vector<std::uint32_t> BitmapPixels(HBITMAP bitmap, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    BITMAPINFO format {};
    format.bmiHeader = { sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::wstring ClipboardText()
{
    std::wstring text;
    for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt)
        Sleep(20);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Keeps every text set into a control (WM_SETTEXT), in order, while it lives.
class TextRecorder
{
public:
    explicit TextRecorder(HWND control)
        : control(control)
    {
        SetPropW(control, L"recorder", this);
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Record)));
    }
    TextRecorder(const TextRecorder &) = delete;
    TextRecorder &operator=(const TextRecorder &) = delete;
    ~TextRecorder()
    {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(control, L"recorder");
    }

    std::vector<std::wstring> texts;

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto *self = static_cast<TextRecorder *>(GetPropW(window, L"recorder"));
        if (message == WM_SETTEXT)
            self->texts.emplace_back(reinterpret_cast<const wchar_t *>(lParam));
        return CallWindowProcW(self->previous, window, message, wParam, lParam);
    }

    HWND control;
    WNDPROC previous = nullptr;
};

class Win32Form1 : public testing::Test
{
protected:
    void SetUp() override
    {
        form::SetClock([] { return scenarios::PinnedYear; });
        ASSERT_TRUE(form1.Create(GetModuleHandleW(nullptr)));
        form1.Show(SW_SHOWNORMAL);
        SetForegroundWindow(form1.Window());
        Pump();
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }

    HWND Control(std::size_t row) const { return form1.Control(row); }
    HWND Text1() const { return Control(form::row::Text1); }
    HWND Option1(std::size_t i) const { return Control(form::row::Option1(i)); }
    HWND Text2(std::size_t i) const { return Control(form::row::Text2(i)); }
    std::vector<std::wstring> Results() const
    {
        std::vector<std::wstring> texts;
        for (std::size_t i = 0; i < 5; ++i)
            texts.push_back(TextOf(Text2(i)));
        return texts;
    }
    int Dpi() const { return static_cast<int>(GetDpiForWindow(form1.Window())); }
    // The window's small and big icons at their sizes for `dpi` dots per inch, each the icon
    // drawn for that size, pixel for pixel, not another size shrunk.
    void ExpectIconsAt(int dpi) const
    {
        const std::pair<WPARAM, int> kinds[]
            = { { ICON_SMALL, SM_CXSMICON }, { ICON_BIG, SM_CXICON } };
        for (const auto &[kind, metric] : kinds) {
            const int size = GetSystemMetricsForDpi(metric, static_cast<UINT>(dpi));
            SCOPED_TRACE(size);
            const auto icon
                = reinterpret_cast<HICON>(SendMessageW(form1.Window(), WM_GETICON, kind, 0));
            ICONINFO info {};
            ASSERT_TRUE(icon && GetIconInfo(icon, &info));
            BITMAP bitmap {};
            GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size);
            EXPECT_EQ(bitmap.bmHeight, size);
            EXPECT_EQ(BitmapPixels(info.hbmColor, size, size), IconAt(size).argb);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    }
    // Every control at its row's place on the client area, at `dpi` dots per inch.
    void ExpectEveryControlPlacedAt(int dpi) const
    {
        for (std::size_t i = 0; i < form::Controls.size(); ++i) {
            const form::Control &row = form::Controls[i];
            SCOPED_TRACE(row.name);
            const form::Rect place = form::PlaceOnClientArea(row);
            RECT actual;
            GetWindowRect(Control(i), &actual);
            MapWindowPoints(nullptr, form1.Window(), reinterpret_cast<POINT *>(&actual), 2);
            EXPECT_EQ(actual.left, form::Pixels(place.left, dpi));
            EXPECT_EQ(actual.top, form::Pixels(place.top, dpi));
            EXPECT_EQ(actual.right - actual.left, form::Pixels(place.width, dpi));
            EXPECT_EQ(actual.bottom - actual.top, form::Pixels(place.height, dpi));
        }
    }

    // Handles what is queued, as the program's message loop does, for `ms` milliseconds.
    void Pump(DWORD ms = 100)
    {
        const DWORD end = GetTickCount() + ms;
        do {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (!IsDialogMessageW(form1.Window(), &message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
            Sleep(5);
        } while (GetTickCount() < end);
    }

    // Keys through the system's input, as a keyboard gives them.
    void Press(const std::vector<WORD> &keys, const std::vector<WORD> &modifiers = {})
    {
        SendInputs(KeyPresses(keys, modifiers));
        Pump();
    }
    void Type(const std::string &digits)
    {
        std::vector<WORD> keys;
        for (char c : digits)
            keys.push_back(static_cast<WORD>(c)); // '0'..'9' are their own virtual keys
        Press(keys);
    }
    // Characters as the keyboard gives them, whatever its layout.
    void TypeText(const std::wstring &text)
    {
        std::vector<INPUT> inputs;
        for (wchar_t c : text) {
            inputs.push_back(CharacterInput(c, false));
            inputs.push_back(CharacterInput(c, true));
        }
        SendInputs(inputs);
        Pump();
    }
    void Click(HWND control)
    {
        RECT place;
        GetWindowRect(control, &place);
        SendInputs(ClickInputs({ (place.left + place.right) / 2, (place.top + place.bottom) / 2 }));
        Pump(200);
    }

    Form1 form1;
};

// The scenarios every front end replays, one window each.
class Win32Scenario : public Win32Form1, public testing::WithParamInterface<std::size_t>
{
protected:
    // A scenario's step with the events a user gives: keys and clicks through the system's
    // input, the keyboard's paste.
    void Perform(const scenarios::Step &step)
    {
        using scenarios::Step;
        const std::wstring text = Widen(step.text);
        switch (step.kind) {
        case Step::Type:
            SetFocus(Text1());
            TypeText(text);
            break;
        case Step::Home:
            SetFocus(Text1());
            Press({ VK_HOME });
            break;
        case Step::Backspace:
            SetFocus(Text1());
            Press({ VK_BACK });
            break;
        case Step::Clear:
            SetFocus(Text1());
            SendMessageW(Text1(), EM_SETSEL, 0, -1);
            Press({ VK_DELETE });
            break;
        case Step::Paste: {
            const std::wstring held = ClipboardText();
            SetFocus(Text1());
            SendMessageW(Text1(), EM_SETSEL, 0, -1);
            ASSERT_TRUE(PutOnClipboard(text));
            Press({ 'V' }, { VK_CONTROL });
            ASSERT_TRUE(PutOnClipboard(held));
            break;
        }
        case Step::ClickOption:
            Click(Option1(step.index));
            break;
        case Step::PressCommand1:
            Click(Control(form::row::Command1));
            break;
        case Step::PressCommand2:
            Click(Control(form::row::Command2));
            break;
        case Step::ClickResult:
            Click(Text2(step.index));
            break;
        case Step::EditResult:
            // A click selects the sentence, and the text typed replaces it.
            Click(Text2(step.index));
            TypeText(text);
            break;
        }
    }
};

TEST_P(Win32Scenario, LeavesWhatItShould)
{
    const scenarios::Scenario &expected = scenarios::All()[GetParam()];
    ASSERT_TRUE(PutOnClipboard(Widen(scenarios::ClipboardBefore)));
    std::vector<std::wstring> firstBoxWrites;
    {
        TextRecorder firstBox(Text2(0));
        for (const scenarios::Step &step : expected.steps)
            Perform(step);
        firstBoxWrites = firstBox.texts;
    }

    EXPECT_EQ(Narrow(TextOf(Text1())), expected.input);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(SendMessageW(Option1(i), BM_GETCHECK, 0, 0),
            i == expected.calendar ? BST_CHECKED : BST_UNCHECKED)
            << i;
        const std::wstring text = TextOf(Text2(i));
        EXPECT_EQ(Narrow(text), expected.results[i]) << i;
        DWORD start = 0, end = 0;
        SendMessageW(
            Text2(i), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::string selected = Narrow(text.substr(start, end - start));
        if (expected.selection && expected.selection->box == i) {
            EXPECT_EQ(start, 0u);
            EXPECT_EQ(selected, expected.selection->text);
        } else {
            EXPECT_EQ(selected, "") << i;
        }
    }
    EXPECT_EQ(Narrow(ClipboardText()), expected.clipboard);
    if (!expected.firstBoxWrites.empty()) {
        std::vector<std::string> writes;
        for (const std::wstring &text : firstBoxWrites)
            writes.push_back(Narrow(text));
        EXPECT_EQ(writes, expected.firstBoxWrites);
    }
}

// Test names of letters and digits: the scenario's number and its name's.
std::string ScenarioName(const testing::TestParamInfo<std::size_t> &info)
{
    std::string name = std::to_string(info.param) + "_";
    for (char c : scenarios::All()[info.param].name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    All, Win32Scenario, testing::Range<std::size_t>(0, scenarios::All().size()), ScenarioName);

TEST_F(Win32Form1, OpensEmptyWithHeiseiSelectedAndTheCaretInTheYearBox)
{
    EXPECT_EQ(TextOf(form1.Window()),
        L"年号相互変換ソフト 「暦丸 v" + Widen(koyomimaru::Version) + L"」");
    EXPECT_EQ(GetFocus(), Text1());
    EXPECT_EQ(TextOf(Text1()), L"");
    EXPECT_EQ(Results(), std::vector<std::wstring>(5));
    const wchar_t *labels[] = { L"明治", L"大正", L"昭和", L"平成", L"西暦" };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(TextOf(Option1(i)), labels[i]);
        EXPECT_EQ(
            SendMessageW(Option1(i), BM_GETCHECK, 0, 0), i == 3 ? BST_CHECKED : BST_UNCHECKED);
    }
    EXPECT_EQ(TextOf(Control(form::row::Frame1)), L"年の指定ボックス");
    EXPECT_EQ(TextOf(Control(form::row::Command1)), L"現在の年（西暦）");
    // A fixed frame with a minimize button and a close box, and no maximize button.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form1.Window(), GWL_STYLE));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_SYSMENU | WS_CAPTION),
        static_cast<DWORD>(WS_MINIMIZEBOX | WS_SYSMENU | WS_CAPTION));
}

TEST_F(Win32Form1, PlacesEveryControlAtTheWindowsDensity)
{
    const int dpi = Dpi();
    RECT client;
    GetClientRect(form1.Window(), &client);
    // The design's 534 x 284 pixels at 96 dpi, 801 x 426 at 144.
    const SIZE expected = dpi == 144 ? SIZE { 801, 426 } : SIZE { 534, 284 };
    ASSERT_TRUE(dpi == 96 || dpi == 144) << dpi;
    EXPECT_EQ(client.right, expected.cx);
    EXPECT_EQ(client.bottom, expected.cy);

    ExpectEveryControlPlacedAt(dpi);
}

TEST_F(Win32Form1, DrawsEveryControlInTheJapaneseFaceAtItsSize)
{
    const int dpi = Dpi();
    HDC dc = GetDC(form1.Window());
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        SCOPED_TRACE(row.name);
        auto font = reinterpret_cast<HFONT>(SendMessageW(Control(i), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW logical {};
        ASSERT_TRUE(GetObjectW(font, sizeof logical, &logical));
        // 16 px for 12 pt and 19 px for 14.25 pt at 96 dpi, as character heights.
        EXPECT_EQ(logical.lfHeight, -form::PointsToPixels(row.points, dpi));
        EXPECT_EQ(logical.lfWeight, FW_NORMAL);
        EXPECT_FALSE(logical.lfItalic || logical.lfUnderline || logical.lfStrikeOut);
        EXPECT_EQ(logical.lfCharSet, SHIFTJIS_CHARSET);
        // The face the system really draws with: the Japanese Gothic face installed here, under
        // the name this language lists it by, not one the font mapper chose.
        HGDIOBJ previous = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, previous);
        EXPECT_EQ(std::wstring(face), std::wstring(logical.lfFaceName));
        const std::wstring name = face;
        EXPECT_TRUE(name == L"IPAPGothic" || name == L"IPA Pゴシック" || name == L"ＭＳ Ｐゴシック")
            << Narrow(name);
    }
    ReleaseDC(form1.Window(), dc);
}

TEST_F(Win32Form1, TabsThroughTheControlsInTheDesignsOrder)
{
    // The options are one stop, at the selected one.
    const std::size_t order[] = { form::row::Option1(3), form::row::Command1, form::row::Text2(0),
        form::row::Text2(1), form::row::Text2(2), form::row::Text2(3), form::row::Text2(4),
        form::row::Command2, form::row::Text1 };
    for (std::size_t row : order) {
        Press({ VK_TAB });
        EXPECT_EQ(GetFocus(), Control(row)) << form::Controls[row].name;
    }
    Press({ VK_TAB }, { VK_SHIFT });
    EXPECT_EQ(GetFocus(), Control(form::row::Command2));
}

TEST_F(Win32Form1, ArrowKeysChooseTheCalendar)
{
    Type("0");
    Press({ VK_TAB, VK_DOWN });
    EXPECT_EQ(SendMessageW(Option1(4), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(TextOf(Text2(4)), L"西暦 0年は西暦 0年です");
    Press({ VK_UP, VK_UP });
    EXPECT_EQ(SendMessageW(Option1(2), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(TextOf(Text2(4)), L"昭和 0年は西暦 1925年です");
}

TEST_F(Win32Form1, TypingConvertsAndUnusableInputKeepsTheSentences)
{
    Type("0");
    EXPECT_EQ(Results(), HeiseiZero);
    Press({ VK_OEM_MINUS });
    EXPECT_EQ(TextOf(Text1()), L"0-");
    EXPECT_EQ(Results(), HeiseiZero);
    // A tenth character is refused.
    Press({ VK_BACK, VK_BACK });
    Type("1234567890");
    EXPECT_EQ(TextOf(Text1()), L"123456789");
    EXPECT_EQ(TextOf(Text2(3)), L"平成 123456789年は平成 123456789年です");
    // Longer than its box, the sentence shows its start.
    RECT box;
    GetClientRect(Text2(3), &box);
    const auto start = SendMessageW(Text2(3), EM_POSFROMCHAR, 0, 0);
    EXPECT_GE(static_cast<short>(LOWORD(start)), 0);
    EXPECT_LT(static_cast<short>(LOWORD(start)), box.right / 10);
}

TEST_F(Win32Form1, ShowsTheIconsDrawnForTheDensity)
{
    ExpectIconsAt(Dpi());
}

// Wine has one density for all screens and never sends these: the messages as Windows sends
// them when the window moves to a screen of twice the density.
TEST_F(Win32Form1, AnswersADensityChangeAsDocumented)
{
    constexpr int NewDpi = 192;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form1.Window(), GWL_STYLE));
    RECT expected { 0, 0, form::Pixels(form::ClientWidth, NewDpi),
        form::Pixels(form::ClientHeight, NewDpi) };
    AdjustWindowRectExForDpi(&expected, style, FALSE, 0, NewDpi);
    SIZE size {};
    ASSERT_TRUE(
        SendMessageW(form1.Window(), WM_GETDPISCALEDSIZE, NewDpi, reinterpret_cast<LPARAM>(&size)));
    EXPECT_EQ(size.cx, expected.right - expected.left);
    EXPECT_EQ(size.cy, expected.bottom - expected.top);

    // The suggested rectangle is taken as it is, and every control and font is at the density.
    const RECT suggested { 40, 30, 40 + size.cx, 30 + size.cy };
    SendMessageW(form1.Window(), WM_DPICHANGED, MAKEWPARAM(NewDpi, NewDpi),
        reinterpret_cast<LPARAM>(&suggested));
    RECT window;
    GetWindowRect(form1.Window(), &window);
    EXPECT_TRUE(EqualRect(&window, &suggested));
    ExpectEveryControlPlacedAt(NewDpi);
    ExpectIconsAt(NewDpi);
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        SCOPED_TRACE(row.name);
        LOGFONTW font {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(i), WM_GETFONT, 0, 0)), sizeof font,
            &font);
        EXPECT_EQ(font.lfHeight, -form::PointsToPixels(row.points, NewDpi));
    }
}

// The window's client area as it stands on the screen, controls and all.
class ClientAreaShot
{
public:
    explicit ClientAreaShot(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        HDC screen = GetDC(window);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ previous = SelectObject(memory, shot);
        BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        pixels = BitmapPixels(shot, width, height);
        DeleteObject(shot);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }
    [[nodiscard]] COLORREF At(int x, int y) const
    {
        const std::uint32_t argb = pixels[static_cast<std::size_t>(y * width + x)];
        return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    }
    // Whether the part within `area` holds the colour.
    [[nodiscard]] bool Holds(RECT area, COLORREF colour) const
    {
        for (int y = std::max(0, static_cast<int>(area.top));
             y < std::min(height, static_cast<int>(area.bottom)); ++y)
            for (int x = std::max(0, static_cast<int>(area.left));
                 x < std::min(width, static_cast<int>(area.right)); ++x)
                if (At(x, y) == colour)
                    return true;
        return false;
    }
    [[nodiscard]] RECT Whole() const { return { 0, 0, width, height }; }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// High contrast as Windows turns it on, while the object lives: the system's colours changed,
// the controls drawn without visual styles (classic rendering: Wine's own light style ignores the
// system's colours; a blank name matches no style), and every window told.
class HighContrast
{
public:
    HighContrast(HWND window, const std::vector<std::pair<int, COLORREF>> &scheme)
        : window(window)
    {
        for (const auto &[element, colour] : scheme) {
            elements.push_back(element);
            before.push_back(GetSysColor(element));
            after.push_back(colour);
        }
        SetSysColors(static_cast<int>(elements.size()), elements.data(), after.data());
        ForEachControl([](HWND control) { SetWindowTheme(control, L" ", L" "); });
        TellThemeChanged();
    }
    HighContrast(const HighContrast &) = delete;
    HighContrast &operator=(const HighContrast &) = delete;
    ~HighContrast()
    {
        SetSysColors(static_cast<int>(elements.size()), elements.data(), before.data());
        ForEachControl([](HWND control) { SetWindowTheme(control, nullptr, nullptr); });
        TellThemeChanged();
    }
    // The colours of the scheme before, that it does not have itself.
    [[nodiscard]] std::vector<COLORREF> Gone() const
    {
        std::vector<COLORREF> gone;
        for (const COLORREF old : before)
            if (std::find(after.begin(), after.end(), old) == after.end())
                gone.push_back(old);
        return gone;
    }

private:
    template <typename Function> void ForEachControl(Function function) const
    {
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            function(child);
    }
    void TellThemeChanged() const
    {
        ForEachControl([](HWND control) { SendMessageW(control, WM_THEMECHANGED, 0, 0); });
        SendMessageW(window, WM_THEMECHANGED, 0, 0);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    HWND window;
    std::vector<int> elements;
    std::vector<COLORREF> before;
    std::vector<COLORREF> after;
};

// High contrast on: every frame, label, box, button and the arrow take the system's colours
// (classic rendering, as Windows draws the standard controls then). Nothing of the old colours
// is left on the window, and every caption, text and the arrow is drawn in the new text colour.
TEST_F(Win32Form1, FollowsTheSystemsColours)
{
    Type("0");
    SetFocus(nullptr); // no caret and no focus rectangle, which invert what is under them
    constexpr COLORREF Black = RGB(0, 0, 0), Yellow = RGB(255, 255, 0);
    std::vector<COLORREF> gone;
    std::optional<ClientAreaShot> shot;
    {
        const HighContrast contrast(form1.Window(),
            { { COLOR_BTNFACE, Black }, { COLOR_BTNTEXT, Yellow }, { COLOR_WINDOW, Black },
                { COLOR_WINDOWTEXT, Yellow }, { COLOR_3DSHADOW, RGB(0, 255, 255) },
                { COLOR_3DDKSHADOW, RGB(0, 255, 255) }, { COLOR_3DHILIGHT, RGB(255, 0, 255) },
                { COLOR_3DLIGHT, RGB(255, 0, 255) }, { COLOR_GRAYTEXT, RGB(0, 255, 0) } });
        Pump(300);
        shot.emplace(form1.Window());
        gone = contrast.Gone();
    }
    Pump();

    for (const COLORREF old : gone)
        EXPECT_FALSE(shot->Holds(shot->Whole(), old))
            << "an old colour is left: " << std::hex << old;
    const int dpi = Dpi();
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        SCOPED_TRACE(row.name);
        RECT place;
        GetWindowRect(Control(i), &place);
        MapWindowPoints(nullptr, form1.Window(), reinterpret_cast<POINT *>(&place), 2);
        // A frame's own caption stands on its top edge, above the controls within it.
        if (row.kind == form::Kind::Frame)
            place.bottom = place.top + form::PointsToPixels(row.points, dpi);
        EXPECT_TRUE(shot->Holds(place, Yellow)) << "no caption or text in the text colour";
    }
    // A blank spot of the window, the inside of a result box beside its sentence, and the arrow.
    EXPECT_EQ(shot->At(form::Pixels(7900, dpi), form::Pixels(4200, dpi)), Black);
    RECT box;
    GetWindowRect(Text2(0), &box);
    MapWindowPoints(nullptr, form1.Window(), reinterpret_cast<POINT *>(&box), 2);
    EXPECT_EQ(shot->At(box.right - 5, (box.top + box.bottom) / 2), Black);
    const form::Line &shaft = form::Arrow[0];
    EXPECT_EQ(shot->At(form::Pixels((shaft.x1 + shaft.x2) / 2, dpi), form::Pixels(shaft.y1, dpi)),
        Yellow);
}

// Where none of the design's faces is installed (run with the Japanese fonts hidden), the
// window draws with the system's message font: the typed year and the sentences have ink.
TEST_F(Win32Form1, DrawsTheTextWithoutAJapaneseFace)
{
    // The test's prefix really has none of them.
    ASSERT_EQ(ChooseFace(), L"");
    Type("0");
    for (HWND box : { Text1(), Text2(4) }) {
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = GetDC(box);
        RECT inside;
        GetClientRect(box, &inside);
        const COLORREF background = GetSysColor(COLOR_WINDOW);
        int ink = 0;
        for (int y = 0; y < inside.bottom; ++y)
            for (int x = 0; x < inside.right / 2; ++x)
                ink += GetPixel(dc, x, y) != background;
        ReleaseDC(box, dc);
        EXPECT_GT(ink, 20) << Narrow(TextOf(box));
    }
}

TEST_F(Win32Form1, OnlyTheResultBoxesTakeTheInputMethod)
{
    EXPECT_EQ(ImmGetContext(Text1()), nullptr);
    for (std::size_t i = 0; i < 5; ++i) {
        HIMC context = ImmGetContext(Text2(i));
        EXPECT_NE(context, nullptr);
        ImmReleaseContext(Text2(i), context);
    }
}

// The button converts the year as a year of the calendar selected, then selects Western, which
// converts it again: the behaviour runs both handlers, as checking an option from code notifies
// nobody.
TEST_F(Win32Form1, CurrentYearConvertsTwiceAndEndsInWestern)
{
    std::vector<std::wstring> texts;
    {
        TextRecorder firstBox(Text2(0));
        Click(Control(form::row::Command1));
        texts = firstBox.texts;
    }

    EXPECT_EQ(TextOf(Text1()), L"2026");
    EXPECT_EQ(SendMessageW(Option1(4), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Option1(3), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(texts,
        (std::vector<std::wstring> {
            L"平成 2026年は明治 2147年です", L"西暦 2026年は明治 159年です" }));
    EXPECT_EQ(TextOf(Text2(4)), L"西暦 2026年は西暦 2026年です");
}

TEST_F(Win32Form1, ReturnPressesTheFocusedButtonAndNothingInATextBox)
{
    Type("0");
    Press({ VK_RETURN });
    EXPECT_EQ(TextOf(Text1()), L"0");
    EXPECT_EQ(ClipboardText(), L"");

    SetFocus(Control(form::row::Command2));
    Press({ VK_RETURN });
    EXPECT_EQ(ClipboardText(), Joined(HeiseiZero));

    SetFocus(Control(form::row::Command1));
    Press({ VK_RETURN });
    EXPECT_EQ(TextOf(Text1()), L"2026");
    EXPECT_EQ(SendMessageW(Option1(4), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Win32Form1, APasteTakesTheFirstLineWithinTheLimit)
{
    const struct {
        const wchar_t *pasted, *kept;
    } cases[] = {
        { L"2019\r\n", L"2019" },
        { L"1989\r\n2000", L"1989" },
        { L"12345678901\n", L"123456789" },
        { L"\n2019", L"" },
    };
    for (const auto &[pasted, kept] : cases) {
        SCOPED_TRACE(Narrow(pasted));
        SetWindowTextW(Text1(), L"");
        ASSERT_TRUE(PutOnClipboard(pasted));
        SetFocus(Text1());
        Press({ 'V' }, { VK_CONTROL });
        EXPECT_EQ(TextOf(Text1()), kept);
    }
    // The year pasted from a spreadsheet cell converts.
    SetWindowTextW(Text1(), L"");
    ASSERT_TRUE(PutOnClipboard(L"2019\r\n"));
    Press({ 'V' }, { VK_CONTROL });
    EXPECT_EQ(TextOf(Text2(3)), L"平成 2019年は平成 2019年です");
}

// Wine's accessibility library takes the names but does not give them out again (Wine 8), so
// this shows what Windows does only where it runs on Windows.
bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(Win32Form1, NamesEveryControlForScreenReaders)
{
    if (RunsUnderWine())
        GTEST_SKIP() << "Wine's MSAA does not give out the names a program sets";
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        SCOPED_TRACE(row.name);
        IAccessible *accessible = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(Control(i), static_cast<DWORD>(OBJID_CLIENT),
                      __uuidof(IAccessible), reinterpret_cast<void **>(&accessible)),
            S_OK);
        VARIANT self {};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        EXPECT_EQ(accessible->get_accName(self, &name), S_OK);
        EXPECT_EQ(std::wstring(name ? name : L""), Widen(form::AccessibleName(row)));
        SysFreeString(name);
        accessible->Release();
    }
}

} // namespace

int main(int argc, char **argv)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
