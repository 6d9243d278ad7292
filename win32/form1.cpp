// Form1's controls made from the design's rows, and their notifications forwarded to the
// behaviour.
#include "win32/form1.h"

#include "win32/fonts.h"
#include "win32/text_box.h"
#include "win32/utf16.h"

#include <commctrl.h>
#include <imm.h>
#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <optional>

namespace
{

constexpr wchar_t ClassName[] = L"Koyomimaru.Form1";
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Control ids: the row's position after the ids the dialog manager sends on its own (IDOK for
// Return where no button has the focus, IDCANCEL for Escape), which no control has.
constexpr int FirstId = 100;

constexpr int IdOf(std::size_t row)
{
    return FirstId + static_cast<int>(row);
}

// The row of a control id, where it is one.
std::optional<std::size_t> RowOf(int id)
{
    const auto row = static_cast<std::size_t>(id - FirstId);
    if (id < FirstId || row >= form::Controls.size())
        return std::nullopt;
    return row;
}

// The window class and style of a row's control. A row that starts a group is a tab stop of
// the dialog manager's and starts its group (WS_GROUP); within the options' group, the manager
// stops at the checked one and moves among them with the arrow keys.
std::pair<const wchar_t *, DWORD> ClassAndStyle(const form::Control &row)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | (row.startsGroup ? WS_GROUP : 0);
    const DWORD tabStop = row.startsGroup ? WS_TABSTOP : 0;
    switch (row.kind) {
    case form::Kind::Frame:
        return { WC_BUTTONW, style | BS_GROUPBOX };
    case form::Kind::TextBox:
        return { WC_EDITW, style | tabStop | ES_AUTOHSCROLL };
    case form::Kind::OptionButton:
        return { WC_BUTTONW, style | tabStop | BS_AUTORADIOBUTTON };
    case form::Kind::PushButton:
        return { WC_BUTTONW, style | tabStop | BS_PUSHBUTTON | BS_NOTIFY };
    }
    return { WC_STATICW, style };
}

// A push button that reports its focus (BS_NOTIFY) reports the second click of a double click
// as a double click, not as a click: each is a press of the button.
bool IsPress(int code)
{
    return code == BN_CLICKED || code == BN_DOUBLECLICKED;
}

std::wstring WindowText(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

Form1::~Form1()
{
    if (window)
        DestroyWindow(window);
    for (HFONT font : fonts)
        DeleteObject(font);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

bool Form1::Create(HINSTANCE instance)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, ClassName, &windowClass)) {
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = ClassName;
        if (!RegisterClassExW(&windowClass))
            return false;
    }
    return CreateWindowExW(0, ClassName, Widen(form::WindowTitle()).c_str(), WindowStyle,
               CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this)
        != nullptr;
}

void Form1::Show(int showCommand)
{
    ShowWindow(window, showCommand);
    SetFocus(controls[form::row::Text1]);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Form1 *self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<Form1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Form1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window's last message: the object lets go of it, the system gets the real handle.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_TEXTBOX_CLICKED:
        if (const auto row = RowOf(static_cast<int>(wParam))) {
            const form::Control &design = form::Controls[*row];
            if (design.kind == form::Kind::TextBox && design.calendar)
                behaviour.Text2_Click(*design.calendar);
        }
        return 0;
    case DM_GETDEFID: {
        // The dialog manager asks which button Return presses, and keeps only that one drawn
        // as the default: the focused push button, as in a dialog; in a text box, none.
        HWND focus = GetFocus();
        const auto row = IsChild(window, focus) ? RowOf(GetDlgCtrlID(focus)) : std::nullopt;
        if (row && form::Controls[*row].kind == form::Kind::PushButton)
            return MAKELRESULT(IdOf(*row), DC_HASDEFID);
        return 0;
    }
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_GETDPISCALEDSIZE:
        // The window's exact size at the new density, which the suggested rectangle then has.
        *reinterpret_cast<SIZE *>(lParam) = WindowSize(static_cast<int>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        // The common controls take the new colours only where their parent passes this on.
        for (HWND control : controls)
            SendMessageW(control, WM_SYSCOLORCHANGE, wParam, lParam);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE:
        // A new theme, high contrast on or off, another message font: drawn again, the fonts
        // made again where they are the message font's.
        LayOut(dpi);
        break;
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            lastFocus = GetFocus();
        } else if (lastFocus && IsChild(window, lastFocus)) {
            SetFocus(lastFocus);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The controls in tab order, which is also their order on the screen and for a screen reader;
// then their places and fonts, the calendar at start and the names a screen reader says.
void Form1::OnCreate()
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        const auto [className, style] = ClassAndStyle(row);
        const DWORD extended = row.kind == form::Kind::TextBox ? WS_EX_CLIENTEDGE : 0;
        controls[i]
            = CreateWindowExW(extended, className, Widen(row.caption).c_str(), style, 0, 0, 0, 0,
                window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(i))), instance, nullptr);
        if (row.kind == form::Kind::TextBox) {
            // Without a limit of the design's, a box takes as much as the control can hold.
            SendMessageW(controls[i], EM_LIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
            MakeTextBox(controls[i]);
            // Years are typed as plain digits, which an input method would hold back.
            if (!row.inputMethod)
                ImmAssociateContextEx(controls[i], nullptr, 0);
        }
    }
    face = ChooseFace();
    LayOut(static_cast<int>(GetDpiForWindow(window)));
    SetIcons(dpi);
    const SIZE size = WindowSize(dpi);
    SetWindowPos(
        window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetAccessibleNames();
    behaviour.Form_Load();
}

void Form1::OnCommand(int id, int code, HWND control)
{
    const auto row = RowOf(id);
    if (!row)
        return; // IDOK or IDCANCEL from the dialog manager: Return or Escape in a text box
    const form::Control &design = form::Controls[*row];
    if (row == form::row::Text1 && code == EN_CHANGE) {
        if (!settingText1)
            behaviour.Text1_Change();
    } else if (design.kind == form::Kind::OptionButton && design.calendar && code == BN_CLICKED) {
        // Also sent for a click on the option already checked, which the behaviour ignores.
        if (SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            behaviour.Option1_Click(*design.calendar);
    } else if (row == form::row::Command1 && IsPress(code)) {
        behaviour.Command1_Click();
    } else if (row == form::row::Command2 && IsPress(code)) {
        behaviour.Command2_Click();
    } else if (design.kind == form::Kind::PushButton
        && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
        OnButtonFocus(control, code == BN_SETFOCUS);
    }
}

// A focused push button is the default one, drawn so, and Return presses it; as in a dialog.
void Form1::OnButtonFocus(HWND button, bool focused)
{
    SendMessageW(
        button, BM_SETSTYLE, (focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY, TRUE);
}

// The arrow between the frames, one pixel wide in the colour of window text, both ends drawn.
void Form1::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ previous = SelectObject(dc, pen);
    for (const form::Line &line : form::Arrow) {
        const int x2 = form::Pixels(line.x2, dpi), y2 = form::Pixels(line.y2, dpi);
        MoveToEx(dc, form::Pixels(line.x1, dpi), form::Pixels(line.y1, dpi), nullptr);
        LineTo(dc, x2, y2);
        SetPixelV(dc, x2, y2, GetSysColor(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
    EndPaint(window, &paint);
}

// The window moved to a screen of another density: its controls and fonts at that density, then
// the rectangle the system suggests, as it is, which WM_GETDPISCALEDSIZE made exactly the
// window's size there.
void Form1::OnDpiChanged(int newDpi, const RECT &suggested)
{
    LayOut(newDpi);
    SetIcons(newDpi);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The title bar's and the task switcher's icons, drawn for `atDpi` dots per inch: the program
// file holds the sizes of 100, 125, 150 and 200 %; at others, the system scales the nearest.
void Form1::SetIcons(int atDpi)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    const auto density = static_cast<UINT>(atDpi);
    const std::pair<WPARAM, int> kinds[] = { { ICON_SMALL, SM_CXSMICON }, { ICON_BIG, SM_CXICON } };
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto [kind, metric] = kinds[i];
        const int size = GetSystemMetricsForDpi(metric, density);
        auto *icon = static_cast<HICON>(
            LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        if (!icon)
            continue;
        SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
        if (icons[i])
            DestroyIcon(icons[i]);
        icons[i] = icon;
    }
}

// The window's outer size whose client area is the design's at `atDpi` dots per inch.
SIZE Form1::WindowSize(int atDpi) const
{
    RECT frame { 0, 0, form::Pixels(form::ClientWidth, atDpi),
        form::Pixels(form::ClientHeight, atDpi) };
    AdjustWindowRectExForDpi(&frame, WindowStyle, FALSE, 0, static_cast<UINT>(atDpi));
    return { frame.right - frame.left, frame.bottom - frame.top };
}

// Every control's place and every font, for `newDpi` dots per inch.
void Form1::LayOut(int newDpi)
{
    dpi = newDpi;

    std::vector<double> sizes;
    std::vector<HFONT> made;
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        // The standard controls are all children of the window, the frames too.
        const form::Rect place = form::PlaceOnClientArea(row);
        // Nothing is drawn until all is placed: the window is drawn once, below.
        MoveWindow(controls[i], form::Pixels(place.left, dpi), form::Pixels(place.top, dpi),
            form::Pixels(place.width, dpi), form::Pixels(place.height, dpi), FALSE);
        auto size = std::find(sizes.begin(), sizes.end(), row.points);
        if (size == sizes.end()) {
            sizes.push_back(row.points);
            made.push_back(MakeFont(face, row.points, dpi));
            size = sizes.end() - 1;
        }
        SendMessageW(controls[i], WM_SETFONT,
            reinterpret_cast<WPARAM>(made[static_cast<std::size_t>(size - sizes.begin())]), FALSE);
    }
    for (HFONT font : fonts)
        DeleteObject(font);
    fonts = std::move(made);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The design's names for screen readers, through the properties that MSAA and UI Automation
// read for a standard control.
void Form1::SetAccessibleNames()
{
    IAccPropServices *services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
            IID_IAccPropServices, reinterpret_cast<void **>(&services))))
        return;
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const std::wstring name = Widen(form::AccessibleName(form::Controls[i]));
        services->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
            PROPID_ACC_NAME, name.c_str());
    }
    services->Release();
}

std::string Form1::text1() const
{
    return Narrow(WindowText(controls[form::row::Text1]));
}

void Form1::setText1(std::string_view text)
{
    settingText1 = true;
    SetWindowTextW(controls[form::row::Text1], Widen(text).c_str()); // sends EN_CHANGE
    settingText1 = false;
}

std::string Form1::text2(form::CalendarIndex index) const
{
    return Narrow(WindowText(controls[form::row::Text2(index)]));
}

void Form1::setText2(form::CalendarIndex index, std::string_view text)
{
    HWND box = controls[form::row::Text2(index)];
    SetWindowTextW(box, Widen(text).c_str());
    // A sentence longer than its box shows its beginning, not its end.
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

void Form1::selectAllOfText2(form::CalendarIndex index)
{
    SendMessageW(controls[form::row::Text2(index)], EM_SETSEL, 0, -1);
}

void Form1::checkOption1(form::CalendarIndex index)
{
    const std::size_t last = conversion::CalendarTable.size() - 1;
    CheckRadioButton(window, IdOf(form::row::Option1(0)), IdOf(form::row::Option1(last)),
        IdOf(form::row::Option1(index))); // sends no notification
}

// Replaces the clipboard's contents with the text. Another program may hold the clipboard
// open for a moment: try a few times, then leave it.
void Form1::setClipboardText(std::string_view text)
{
    const std::wstring wide = Widen(text);
    bool opened = false;
    for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(window)); ++attempt)
        Sleep(20);
    if (!opened)
        return;
    EmptyClipboard();
    const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void *copy = GlobalLock(data)) {
            std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t *>(copy));
            GlobalUnlock(data);
            if (!SetClipboardData(CF_UNICODETEXT, data))
                GlobalFree(data);
        } else {
            GlobalFree(data);
        }
    }
    CloseClipboard();
}
