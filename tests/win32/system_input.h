// What the Windows tests give the system as a user's keys and clicks (SendInput), and put on the
// clipboard as another program would; for the window test in process and the outside driver.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// A key going down or up, by its virtual key.
inline INPUT KeyInput(WORD key, bool up)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A character going down or up, whatever the keyboard layout.
inline INPUT CharacterInput(wchar_t c, bool up)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = c;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// Each key pressed and released in turn, with the modifiers held down around them all.
inline std::vector<INPUT> KeyPresses(
    const std::vector<WORD> &keys, const std::vector<WORD> &modifiers = {})
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, false));
    for (WORD key : keys) {
        inputs.push_back(KeyInput(key, false));
        inputs.push_back(KeyInput(key, true));
    }
    std::for_each(modifiers.rbegin(), modifiers.rend(),
        [&](WORD modifier) { inputs.push_back(KeyInput(modifier, true)); });
    return inputs;
}

// A left click at a point on the screen.
inline std::vector<INPUT> ClickInputs(POINT onScreen)
{
    std::vector<INPUT> inputs(3);
    for (INPUT &input : inputs)
        input.type = INPUT_MOUSE;
    inputs[0].mi.dx = onScreen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    inputs[0].mi.dy = onScreen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return inputs;
}

inline void SendInputs(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Replaces the clipboard's contents with the text; false where the clipboard cannot be opened.
inline bool PutOnClipboard(const std::wstring &text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t *>(GlobalLock(data)));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    return true;
}
