/*
 * Lets a test act on a dialog that is blocking in its modal loop: a thread timer keeps ticking
 * inside that loop, and each tick looks for the awaited dialog. The timer callback gets no
 * pointer, so tWatches leads from the timer's id to its DialogWatch, and an entry is removed
 * together with its timer. A watch must be made and destroyed on the thread that shows the dialog,
 * because both the timer and the map belong to that thread. The other helpers provide an owner
 * window and read or click windows.
 */
#include "dialog_watch.h"

#include <map>

namespace ostrel::test {
namespace {

thread_local std::map<UINT_PTR, DialogWatch*> tWatches;

void CALLBACK WatchTick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto watch = tWatches.find(timer);
    // KillTimer does not take back ticks already queued, so one may still arrive after its watch
    // has left the map.
    if (watch != tWatches.end()) watch->second->Tick();
}

struct Search {
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK FindShownDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    if (TextOf(window) != *search->caption) return TRUE;
    search->found = window;
    return FALSE;
}

LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

DialogWatch::DialogWatch(std::wstring caption, std::function<void(HWND)> action, DWORD deadlineMs)
    : caption_(std::move(caption)),
      action_(std::move(action)),
      deadline_(GetTickCount64() + deadlineMs) {
    timer_ = SetTimer(nullptr, 0, 20, WatchTick);
    if (timer_ != 0) tWatches[timer_] = this;
}

DialogWatch::~DialogWatch() {
    if (timer_ == 0) return;
    KillTimer(nullptr, timer_);
    tWatches.erase(timer_);
}

void DialogWatch::Tick() {
    if (acted_ || timer_ == 0) return;
    Search search{&caption_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        // The deadline matters only when the search found nothing, so a dialog that shows up late
        // is still acted on.
        if (GetTickCount64() < deadline_) return;
        KillTimer(nullptr, timer_);
        tWatches.erase(timer_);
        timer_ = 0;
        return;
    }
    // Stopped first: the action runs messages of its own.
    KillTimer(nullptr, timer_);
    tWatches.erase(timer_);
    timer_ = 0;
    acted_ = true;
    action_(search.found);
}

TestOwnerWindow::TestOwnerWindow(const Rect& at) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = OwnerProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"OstrelTestOwner";
    // For a later owner window this fails, and CreateWindowExW uses the class already registered.
    RegisterClassExW(&windowClass);
    window_ =
        CreateWindowExW(0, L"OstrelTestOwner", L"Owner", WS_POPUP, at.left, at.top, at.width(),
                        at.height(), nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ != nullptr) ShowWindow(window_, SW_SHOWNOACTIVATE);
}

TestOwnerWindow::~TestOwnerWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

Rect PlaceOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // GetParent returns the owner of an owned top-level window, so without the WS_CHILD test a
    // dialog's place would be given relative to its owner.
    if (HWND parent = GetParent(window);
        parent != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    return Rect{r.left, r.top, r.right, r.bottom};
}

std::wstring TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The reported length can exceed the real one, so the string is cut to the characters copied.
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

void PostClick(HWND control) {
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

}  // namespace ostrel::test
