/*
 * Subclasses an EDIT control so that a paste goes through form::PastedLine, cut to the room the
 * box's limit leaves, and so that a left-button release inside the client area is reported to the
 * parent as WM_TEXTBOX_CLICKED. The subclass is removed when the window gets WM_NCDESTROY.
 */
#include "win32/text_box.h"

#include "form/text_rules.h"

#include <commctrl.h>

#include <string>
#include <string_view>

namespace
{

// The code units the box's limit leaves for what replaces its selection.
std::size_t Room(HWND box)
{
    const auto limit = static_cast<std::size_t>(SendMessageW(box, EM_GETLIMITTEXT, 0, 0));
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(box));
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Example: limit 9, length 6 and selection 2..4 leave 4 units staying, so room is 5; a limit
    // below what stays gives 0 instead of wrapping.
    const std::size_t staying = length - (end - start);
    return limit > staying ? limit - staying : 0;
}

// What the box keeps of the clipboard's text (form::PastedLine), or nothing where the clipboard
// holds no text.
bool ClipboardLine(HWND box, std::wstring &line)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(box))
        return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const char16_t *>(GlobalLock(data))) {
            // The length stops at the first null or at the end of the global block, whichever
            // comes first.
            const std::u16string_view whole(text,
                wcsnlen(
                    reinterpret_cast<const wchar_t *>(text), GlobalSize(data) / sizeof(wchar_t)));
            const std::u16string_view kept = form::PastedLine(whole, Room(box));
            line.assign(kept.begin(), kept.end());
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
        if (ClipboardLine(box, line))
            SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
        return 0;
    }
    case WM_LBUTTONUP: {
        // The default handling runs first, so the caret is placed before the parent hears of the
        // click.
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        RECT client;
        GetClientRect(box, &client);
        // Coordinates are signed, so a release above or left of the box gives negative values,
        // which PtInRect rejects.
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
