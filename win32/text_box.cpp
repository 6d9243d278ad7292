#include "win32/text_box.h"

#include <commctrl.h>

#include <string>
#include <string_view>

namespace
{

// Unicode's mandatory line breaks: LF, VT, FF, CR, NEL, LINE and PARAGRAPH SEPARATOR.
bool IsLineBreak(wchar_t c)
{
    return (c >= L'\n' && c <= L'\r') || c == L'\u0085' || c == L'\u2028' || c == L'\u2029';
}

// The clipboard's text up to its first line break, or nothing where it holds no text.
bool ClipboardFirstLine(HWND owner, std::wstring &line)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            const std::wstring_view whole(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
            std::size_t end = 0;
            while (end < whole.size() && !IsLineBreak(whole[end]))
                ++end;
            line.assign(whole.substr(0, end));
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return found;
}

LRESULT CALLBACK TextBoxProc(
    HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    switch (message) {
    case WM_PASTE: {
        // The box replaces its selection with the line, as far as its limit allows, undoably.
        std::wstring line;
        if (ClipboardFirstLine(box, line))
            SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
        return 0;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        RECT client;
        GetClientRect(box, &client);
        const POINT at { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
        if (PtInRect(&client, at))
            SendMessageW(GetParent(box), WM_TEXTBOX_CLICKED, static_cast<WPARAM>(GetDlgCtrlID(box)),
                reinterpret_cast<LPARAM>(box));
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, TextBoxProc, id);
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

} // namespace

void MakeTextBox(HWND edit)
{
    SetWindowSubclass(edit, TextBoxProc, 0, 0);
}
