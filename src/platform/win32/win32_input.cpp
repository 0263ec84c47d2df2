#include "platform/win32/win32_input.h"

#include <windows.h>

namespace ostrel {
namespace {

bool KeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

Win32Input::Win32Input() = default;

Win32Input::~Win32Input() = default;

int Win32Input::CursorPosition(Point& out) const {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return 0;
    out = Point{cursor.x, cursor.y};
    return 1;
}

bool Win32Input::IsShiftDown() const { return KeyDown(VK_SHIFT); }

bool Win32Input::IsCtrlDown() const { return KeyDown(VK_CONTROL); }

// The physical key: with the buttons swapped the left button is the one the
// system calls right.
bool Win32Input::IsLeftButtonDown() const {
    return KeyDown(GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON);
}

bool Win32Input::IsPopupMenuOpen() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) return false;
    // Windows marks a tracked popup with both flags, Wine with the menu mode
    // only; the program has no menu bar, so either means one of its popups.
    return (info.flags & (GUI_POPUPMENUMODE | GUI_INMENUMODE)) != 0;
}

Win32Input::Reading Win32Input::Read() const {
    Reading reading;
    Point cursor;
    reading.cursorRead = CursorPosition(cursor);
    reading.cursorX = cursor.x;
    reading.cursorY = cursor.y;
    reading.shift = IsShiftDown();
    reading.ctrl = IsCtrlDown();
    reading.leftButton = IsLeftButtonDown();
    reading.popupMenu = IsPopupMenuOpen();
    return reading;
}

void Win32Input::SetChangeEvents(InputEvents* events) {
    events_ = events;
    reportAsked_ = false;
    if (events == nullptr) {
        // A report still queued goes with the watch's window.
        watch_.reset();
        reportQueued_ = false;
        return;
    }
    if (watch_) {
        watch_->Listen(false);
    } else {
        watch_ = std::make_unique<InputChangeWatch>(static_cast<InputWatchEvents&>(*this));
        if (!watch_->isReady()) watch_.reset();
    }
    taken_ = Read();
    inputCame_ = false;
}

bool Win32Input::TakeChanges() {
    if (!watch_) return true;
    const Reading now = Read();
    const bool changed = inputCame_ || now != taken_;
    taken_ = now;
    inputCame_ = false;
    return changed;
}

void Win32Input::ReportNextChange() {
    if (reportAsked_ || !watch_ || events_ == nullptr) return;
    // What came while nothing listened is found by comparing.
    if (ChangedSinceTaken()) {
        QueueReport();
        return;
    }
    // Without raw input nothing would tell the next change: the program
    // hears at once and polls on.
    if (!watch_->Listen(true)) {
        QueueReport();
        return;
    }
    reportAsked_ = true;
}

void Win32Input::OnRawInput() { Changed(); }

void Win32Input::OnWindowInput() { Changed(); }

void Win32Input::Changed() {
    inputCame_ = true;
    // Until the next ask, the polls compare readings.
    watch_->Listen(false);
    if (!reportAsked_) return;
    reportAsked_ = false;
    QueueReport();
}

void Win32Input::QueueReport() {
    if (reportQueued_) return;
    reportQueued_ = watch_->PostReport();
}

void Win32Input::OnReportDue() {
    reportQueued_ = false;
    if (events_ != nullptr) events_->OnInputChanged();
}

}  // namespace ostrel
