// Installs an MSI through Windows Installer's own API with its basic interface, as a double click
// installs it, and prints, one a line in UTF-8, the text of each message box it shows (as Windows
// Installer read it from the database and turned it into Unicode), answering each with OK; then
// its result, the last line:
//
//     installer PACKAGE.msi
#include "win32/utf16.h"

#include <windows.h>

#include <msi.h>

#include <cstdio>
#include <set>
#include <string>

namespace
{

// The id of a message box's text.
constexpr int MessageTextId = 0xFFFF;

UINT result = ERROR_SUCCESS;

DWORD WINAPI Install(void *package)
{
    result = MsiInstallProductW(static_cast<const wchar_t *>(package), L"");
    return 0;
}

// Prints the text of each message box of this process not yet seen, and presses its OK.
BOOL CALLBACK AnswerMessageBox(HWND window, LPARAM seen)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[16] {};
    GetClassNameW(window, className, 16);
    HWND text = GetDlgItem(window, MessageTextId);
    if (process != GetCurrentProcessId() || std::wstring(className) != L"#32770" || !text
        || !reinterpret_cast<std::set<HWND> *>(seen)->insert(window).second)
        return TRUE;
    std::wstring message(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
    message.resize(static_cast<std::size_t>(
        GetWindowTextW(text, message.data(), static_cast<int>(message.size()))));
    std::string line;
    for (const char c : Narrow(message))
        if (c != '\r')
            line += c == '\n' ? ' ' : c;
    std::printf("message: %s\n", line.c_str());
    std::fflush(stdout);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    MsiSetInternalUI(INSTALLUILEVEL_BASIC, nullptr);
    HANDLE installing = CreateThread(nullptr, 0, Install, argv[1], 0, nullptr);
    std::set<HWND> seen;
    while (WaitForSingleObject(installing, 100) == WAIT_TIMEOUT)
        EnumWindows(AnswerMessageBox, reinterpret_cast<LPARAM>(&seen));
    CloseHandle(installing);
    std::printf("result: %u\n", result);
    return result == ERROR_SUCCESS ? 0 : 1;
}
