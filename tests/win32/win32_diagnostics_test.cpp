#include "platform/win32/win32_diagnostics.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace ostrel {
namespace {

// Standard error led into a pipe for the test's length, as a redirection
// of a program started from a console does.
class CapturedStandardError {
public:
    CapturedStandardError() : saved_(GetStdHandle(STD_ERROR_HANDLE)) {
        CreatePipe(&read_, &write_, nullptr, 1 << 16);
        SetStdHandle(STD_ERROR_HANDLE, write_);
    }
    ~CapturedStandardError() {
        SetStdHandle(STD_ERROR_HANDLE, saved_);
        CloseHandle(write_);
        CloseHandle(read_);
    }
    // What was written so far.
    std::string Text() {
        std::string text;
        DWORD available = 0;
        while (PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            char buffer[512];
            DWORD got = 0;
            if (!ReadFile(read_, buffer, sizeof buffer, &got, nullptr) || got == 0) break;
            text.append(buffer, got);
        }
        return text;
    }

private:
    HANDLE saved_;
    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
};

TEST(Win32Diagnostics, LinesAfterTheProgramsNameInUtf8) {
    CapturedStandardError captured;
    Win32Diagnostics quiet("ostrel-monitor", false);
    quiet.Found("settings file: C:/x.ini");
    quiet.Problem("skin 'Blau\xC3\xA4' cannot be shown");
    Win32Diagnostics verbose("ostrel-monitor", true);
    verbose.Found("language: ja");
    // A found line only when asked for; a problem always; bytes as given.
    EXPECT_EQ(captured.Text(),
              "ostrel-monitor: skin 'Blau\xC3\xA4' cannot be shown\n"
              "ostrel-monitor: language: ja\n");
}

}  // namespace
}  // namespace ostrel
