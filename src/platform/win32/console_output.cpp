/*
 * Writes text to the process's own standard handle first, and turns to the parent's console when
 * that handle is unusable or the write fails. Both routes share one writer, which asks whether the
 * handle is a console to choose between UTF-16 and the bytes as they are.
 */
#include "platform/win32/console_output.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// The console of the process that started this one, opened once; null when
// it has none.
HANDLE ParentConsole() {
    // The static is initialised once, so a failed attach is remembered too and not tried again.
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return HANDLE{nullptr};
        HANDLE output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
        return Usable(output) ? output : HANDLE{nullptr};
    }();
    return console;
}

bool WriteTo(HANDLE handle, std::string_view text) {
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = WideFromUtf8(text);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                             nullptr) != 0;
    }
    DWORD written = 0;
    // A write that takes only part of the bytes counts as failed.
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) !=
               0 &&
           written == text.size();
}

}  // namespace

bool WriteOutput(OutputStream stream, std::string_view text) {
    HANDLE own = GetStdHandle(stream == OutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (Usable(own) && WriteTo(own, text)) return true;
    HANDLE console = ParentConsole();
    return console != nullptr && WriteTo(console, text);
}

}  // namespace ostrel
