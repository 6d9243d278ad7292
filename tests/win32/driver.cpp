// Drives the real program from another process, as a user's input and a screen tool would:
//
//     driver read               the texts of the window's controls, one a line, in tab order
//     driver focus              the position in tab order of the control with the focus
//     driver clipboard          the clipboard's text as UTF-16 code units in hex, CR and LF kept
//     driver set-clipboard TEXT puts TEXT (\r and \n written so) on the clipboard
//     driver answers            fails unless the window answers a message within 2 seconds
//     driver hold-clipboard MS  keeps the clipboard open for MS milliseconds
//     driver keys KEY...        presses keys through SendInput: a character, or tab, shift+tab,
//                               return, space, back, down, up, ctrl+v, alt+f4
//     driver soak COUNT SEED    COUNT random keys and clicks; then fails unless the window still
//                               answers and its year box holds at most 9 characters
//
// Each command first brings the window of class Koyomimaru.Form1 to the front.
#include "tests/win32/system_input.h"
#include "win32/utf16.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

HWND Form()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (HWND form = FindWindowW(L"Koyomimaru.Form1", nullptr))
            return form;
        Sleep(100);
    }
    return nullptr;
}

std::wstring TextOf(HWND control)
{
    wchar_t text[1024] {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(
        control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    return text;
}

DWORD pause = 30; // after each input, for the program to take it

void Send(std::vector<INPUT> inputs)
{
    SendInputs(std::move(inputs));
    Sleep(pause);
}

void Press(WORD key, WORD modifier = 0)
{
    Send(KeyPresses({ key }, modifier ? std::vector<WORD> { modifier } : std::vector<WORD> {}));
}

bool PressNamed(const std::string &name)
{
    const struct {
        const char *name;
        WORD key, modifier;
    } named[] = {
        { "tab", VK_TAB, 0 },
        { "shift+tab", VK_TAB, VK_SHIFT },
        { "return", VK_RETURN, 0 },
        { "space", VK_SPACE, 0 },
        { "back", VK_BACK, 0 },
        { "down", VK_DOWN, 0 },
        { "up", VK_UP, 0 },
        { "ctrl+v", 'V', VK_CONTROL },
        { "alt+f4", VK_F4, VK_MENU },
    };
    for (const auto &key : named) {
        if (name == key.name) {
            Press(key.key, key.modifier);
            return true;
        }
    }
    for (wchar_t c : Widen(name))
        Send({ CharacterInput(c, false), CharacterInput(c, true) });
    return true;
}

void Click(HWND form, int x, int y)
{
    POINT at { x, y };
    ClientToScreen(form, &at);
    Send(ClickInputs(at));
}

std::vector<HWND> Controls(HWND form)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

int Soak(HWND form, int count, unsigned seed)
{
    std::mt19937 random(seed);
    pause = 1;
    const std::string characters = "0123456789-+.eE a,";
    const WORD keys[] = { VK_TAB, VK_BACK, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE, VK_RETURN,
        VK_HOME, VK_END, VK_DELETE };
    RECT client;
    GetClientRect(form, &client);
    for (int event = 0; event < count; ++event) {
        SetForegroundWindow(form);
        switch (random() % 4) {
        case 0:
        case 1: {
            const wchar_t c = static_cast<wchar_t>(characters[random() % characters.size()]);
            Send({ CharacterInput(c, false), CharacterInput(c, true) });
            break;
        }
        case 2:
            Press(keys[random() % std::size(keys)], random() % 5 == 0 ? VK_SHIFT : 0);
            break;
        case 3:
            Click(form, static_cast<int>(random() % static_cast<unsigned>(client.right)),
                static_cast<int>(random() % static_cast<unsigned>(client.bottom)));
            break;
        }
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer)) {
        std::puts("the window does not answer");
        return 1;
    }
    const std::wstring year = TextOf(Controls(form).at(1));
    std::printf("after %d events the window answers; the year box holds \"%s\"\n", count,
        Narrow(year).c_str());
    return year.size() <= 9 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string command = argv[1];
    HWND form = Form();
    if (!form) {
        std::puts("no window of the program");
        return 1;
    }
    // Keys go to the active window: wait until the window is, and has given its control the
    // focus back, before sending any.
    SetForegroundWindow(form);
    for (int attempt = 0; attempt < 100 && GetForegroundWindow() != form; ++attempt)
        Sleep(20);
    Sleep(200);
    if (command == "read") {
        for (HWND control : Controls(form))
            std::printf("%s\n", Narrow(TextOf(control)).c_str());
    } else if (command == "focus") {
        GUITHREADINFO info {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info);
        const std::vector<HWND> controls = Controls(form);
        const auto found = std::find(controls.begin(), controls.end(), info.hwndFocus);
        std::printf(
            "%d\n", found == controls.end() ? -1 : static_cast<int>(found - controls.begin()));
    } else if (command == "clipboard") {
        if (!OpenClipboard(nullptr))
            return 1;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            for (const auto *c = static_cast<const wchar_t *>(GlobalLock(data)); *c; ++c)
                std::printf("%04x ", static_cast<unsigned>(*c));
            GlobalUnlock(data);
        }
        std::printf("\n");
        CloseClipboard();
    } else if (command == "set-clipboard" && argc == 3) {
        std::string text = argv[2];
        for (std::size_t at; (at = text.find("\\r")) != std::string::npos;)
            text.replace(at, 2, "\r");
        for (std::size_t at; (at = text.find("\\n")) != std::string::npos;)
            text.replace(at, 2, "\n");
        if (!PutOnClipboard(Widen(text)))
            return 1;
    } else if (command == "answers") {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) ? 0 : 1;
    } else if (command == "hold-clipboard" && argc == 3) {
        // As another program does that keeps the clipboard open for a while.
        if (!OpenClipboard(nullptr))
            return 1;
        std::puts("holding");
        std::fflush(stdout);
        Sleep(static_cast<DWORD>(std::atoi(argv[2])));
        CloseClipboard();
    } else if (command == "keys") {
        for (int i = 2; i < argc; ++i)
            PressNamed(argv[i]);
        Sleep(200);
    } else if (command == "soak" && argc == 4) {
        return Soak(form, std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3])));
    } else {
        return 2;
    }
    return 0;
}
