/*
 * Runs the replay up to its next restart in a new process of this program and takes the child's
 * counts back over an anonymous pipe. The parent puts the pipe's write-end handle value, the
 * script position and the counts so far on the child's command line, then blocks reading three
 * ints. The child passes that handle number to sendCounts to write them. The parent keeps the
 * counts only after a full read, a zero exit status and a zero game exit.
 */
#include <windows.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "child_run.h"
#include "room/language.h"

namespace {

// The first call only measures the length n; the second fills a buffer of exactly n wide
// characters. Empty input returns early.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), n);
    return text;
}

// One argument as the C runtime splits a command line back: in quotes, with
// the backslashes before a quote doubled.
std::wstring quoted(const std::wstring& arg) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // A quote gets its preceding backslashes doubled plus one more to escape it, so a\"b
        // becomes a\\\"b.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

constexpr const wchar_t* ChildRunOption = L"--child-run";

}  // namespace

bool isChildRunOption(const std::string& arg) { return arg == "--child-run"; }

bool runInChildProcess(Replay& replay, const std::string& scriptPath) {
    std::cout.flush();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
    // Only the write end may be inherited; otherwise the child would also hold the read end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    std::vector<wchar_t> self(32768);
    GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    const std::wstring shots = replay.shotsFolder.wstring();
    // The child shows the same language as this run.
    const std::wstring language = shownLanguage == Language::English ? L"en" : L"ja";
    std::wstring line = quoted(self.data()) + L" --shots " + quoted(shots) + L" --language " +
                        language + L" " + ChildRunOption + L" " + std::to_wstring(replay.next) +
                        L" " + std::to_wstring(replay.passed) + L" " +
                        std::to_wstring(replay.failed) + L" " +
                        std::to_wstring(reinterpret_cast<std::uintptr_t>(writeEnd)) + L" " +
                        quoted(wide(scriptPath));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // The child shares the console and the working folder (the assets).
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &child);
    // Dropping the parent's write end lets ReadFile fail instead of blocking forever if the child
    // exits without writing.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return false;
    }
    int counts[3] = {-1, 0, 0};
    DWORD got = 0;
    const bool received =
        ReadFile(readEnd, counts, sizeof counts, &got, nullptr) && got == sizeof counts;
    CloseHandle(readEnd);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    if (!received || status != 0 || counts[0] != 0) return false;
    replay.passed = counts[1];
    replay.failed = counts[2];
    return true;
}

bool sendCounts(const std::string& handle, int gameExit, int passed, int failed) {
    // An inherited handle keeps the same value in the child, so the number from the command line
    // is usable as is.
    const HANDLE pipe = reinterpret_cast<HANDLE>(std::stoull(handle));
    const int counts[3] = {gameExit, passed, failed};
    DWORD written = 0;
    const bool sent =
        WriteFile(pipe, counts, sizeof counts, &written, nullptr) && written == sizeof counts;
    CloseHandle(pipe);
    return sent;
}
