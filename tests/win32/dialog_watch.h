#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "base/geometry.h"

namespace ostrel::test {

// Waits, on whatever loop runs this thread's messages (a dialog's or a message
// box's modal loop included), for a shown dialog window of this thread with
// `caption`, then runs `action` on it once. The action ends the dialog. A fresh
// Wine prefix takes some seconds to show its first window, hence the generous
// deadline; past it the watch gives up.
class DialogWatch {
public:
    DialogWatch(std::wstring caption, std::function<void(HWND)> action, DWORD deadlineMs = 60000);
    ~DialogWatch();
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    bool acted() const { return acted_; }
    void Tick();

private:
    std::wstring caption_;
    std::function<void(HWND)> action_;
    ULONGLONG deadline_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
};

// A plain shown top-level window to own dialogs in tests.
class TestOwnerWindow {
public:
    explicit TestOwnerWindow(const Rect& at);
    ~TestOwnerWindow();
    TestOwnerWindow(const TestOwnerWindow&) = delete;
    TestOwnerWindow& operator=(const TestOwnerWindow&) = delete;
    HWND handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

// The window's rectangle in its parent's client area (the screen for a
// top-level window).
Rect PlaceOf(HWND window);
std::wstring TextOf(HWND window);
// A posted click, as the button's own message queue would get it.
void PostClick(HWND control);

}  // namespace ostrel::test
