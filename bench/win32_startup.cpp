// Start-up of Windows programs side by side: for each round and each program, the time from
// CreateProcess until the program has shown its window and waits for input (WaitForInputIdle:
// its first paint is done by then); the order of the programs rotates from round to round, after
// one warm-up round. Prints the medians and the median of the per-round ratios against the last
// program given, and each file's size.
//
//     win32_startup ROUNDS PROGRAM... BASELINE
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

double Seconds(const LARGE_INTEGER &from, const LARGE_INTEGER &to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart)
        / static_cast<double>(frequency.QuadPart);
}

BOOL CALLBACK CloseWindowsOf(HWND window, LPARAM process)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(process))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// Seconds from start to idle with a window, or a negative number where the program failed.
double StartUp(const std::wstring &program)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    std::wstring commandLine = L"\"" + program + L"\"";
    LARGE_INTEGER start, idle;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &process))
        return -1;
    const DWORD waited = WaitForInputIdle(process.hProcess, 30000);
    QueryPerformanceCounter(&idle);
    EnumWindows(CloseWindowsOf, static_cast<LPARAM>(process.dwProcessId));
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return waited == 0 ? Seconds(start, idle) : -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 4)
        return 2;
    const int rounds = _wtoi(argv[1]);
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<double>> ratios(programs.size());
    for (int round = 0; round <= rounds; ++round) {
        std::vector<double> thisRound(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % programs.size();
            thisRound[i] = StartUp(programs[i]);
            if (thisRound[i] < 0) {
                std::fwprintf(stderr, L"%ls did not start\n", programs[i].c_str());
                return 1;
            }
        }
        if (round == 0)
            continue; // the warm-up
        for (std::size_t i = 0; i < programs.size(); ++i) {
            times[i].push_back(thisRound[i]);
            ratios[i].push_back(thisRound[i] / thisRound.back());
        }
    }
    std::wprintf(L"%-60ls %12ls %10ls %12ls\n", L"program", L"to idle", L"ratio", L"file size");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        WIN32_FILE_ATTRIBUTE_DATA file {};
        GetFileAttributesExW(programs[i].c_str(), GetFileExInfoStandard, &file);
        std::wprintf(L"%-60ls %9.1f ms %9.2fx %9lu KiB\n", programs[i].c_str(),
            Median(times[i]) * 1000, Median(ratios[i]), file.nFileSizeLow / 1024);
    }
    return 0;
}
