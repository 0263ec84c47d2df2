#include "platform/win32/win32_file_watcher.h"

#include <windows.h>

#include <span>

#include "platform/win32/directory_changes.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorFileWatcher";
constexpr UINT kChangedMessage = WM_APP + 1;
constexpr UINT_PTR kQuietTimer = 1;
constexpr DWORD kNotifyFilter =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE;

// A file's full path split into its folder and its name.
bool SplitPath(const std::string& file, std::wstring& folder, std::wstring& name) {
    const std::wstring wide = WidePath(file);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return false;
    std::wstring full(size, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (written == 0 || written >= size) return false;
    full.resize(written);
    const std::size_t slash = full.find_last_of(L"\\/");
    if (slash == std::wstring::npos || slash + 1 == full.size()) return false;
    folder = full.substr(0, slash + 1);
    name = full.substr(slash + 1);
    return true;
}

}  // namespace

// One folder's handle and its read that is always under way; the buffer must
// stay put until the read has ended, so folders are held by pointer.
struct Win32FileWatcher::Folder {
    std::wstring path;
    std::vector<std::wstring> names;
    HANDLE handle = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    alignas(DWORD) unsigned char buffer[16 * 1024];
    bool reading = false;

    bool StartRead() {
        reading = ReadDirectoryChangesW(handle, buffer, sizeof buffer, FALSE, kNotifyFilter,
                                        nullptr, &overlapped, nullptr) != 0;
        return reading;
    }
};

Win32FileWatcher::Win32FileWatcher() {
    window_ = CreateHelperWindow(kClassName, HelperWindowKind::MessageOnly, this);
}

Win32FileWatcher::~Win32FileWatcher() {
    Stop();
    DestroyHelperWindow(window_);
}

LRESULT Win32FileWatcher::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kChangedMessage) {
        // Every change starts the quiet period again.
        if (static_cast<unsigned>(wParam) == generation_.load()) {
            SetTimer(window_, kQuietTimer, kQuietMs, nullptr);
        }
        return 0;
    }
    if (message != WM_TIMER || wParam != kQuietTimer) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    KillTimer(window_, kQuietTimer);
    // The handler may watch other files or set another handler.
    const Handler handler = handler_;
    if (handler) handler();
    return 0;
}

void Win32FileWatcher::Stop() {
    if (worker_.joinable()) {
        SetEvent(stopEvent_);
        worker_.join();
    }
    for (const auto& folder : folders_) {
        if (folder->reading) {
            CancelIoEx(folder->handle, &folder->overlapped);
            DWORD bytes = 0;
            GetOverlappedResult(folder->handle, &folder->overlapped, &bytes, TRUE);
        }
        CloseHandle(folder->handle);
        CloseHandle(folder->overlapped.hEvent);
    }
    folders_.clear();
    if (stopEvent_ != nullptr) CloseHandle(stopEvent_);
    stopEvent_ = nullptr;
}

void Win32FileWatcher::Watch(const std::vector<std::string>& files) {
    Stop();
    ++generation_;
    if (window_ != nullptr) KillTimer(window_, kQuietTimer);
    if (window_ == nullptr) return;
    for (const std::string& file : files) {
        std::wstring path;
        std::wstring name;
        if (!SplitPath(file, path, name)) continue;
        Folder* folder = nullptr;
        for (const auto& f : folders_) {
            if (SameFileName(f->path, path)) folder = f.get();
        }
        if (folder == nullptr) {
            // Waits for a change of its own to (MAXIMUM_WAIT_OBJECTS, the stop event among them).
            if (folders_.size() + 1 >= MAXIMUM_WAIT_OBJECTS) continue;
            auto fresh = std::make_unique<Folder>();
            fresh->path = path;
            fresh->handle = CreateFileW(path.c_str(), FILE_LIST_DIRECTORY,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
            if (fresh->handle == INVALID_HANDLE_VALUE) continue;
            fresh->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
            if (fresh->overlapped.hEvent == nullptr || !fresh->StartRead()) {
                if (fresh->overlapped.hEvent != nullptr) CloseHandle(fresh->overlapped.hEvent);
                CloseHandle(fresh->handle);
                continue;
            }
            folder = fresh.get();
            folders_.push_back(std::move(fresh));
        }
        folder->names.push_back(name);
    }
    if (folders_.empty()) return;
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (stopEvent_ == nullptr) {
        Stop();
        return;
    }
    worker_ = std::thread([this] { Wait(); });
}

// The worker: waits for the folders' reads, tells the window when one names a
// watched file, and starts the folder's next read. A read whose changes did
// not fit the buffer tells too, as it may have held one.
void Win32FileWatcher::Wait() {
    const unsigned generation = generation_.load();
    // events[k + 1] is the read of live[k]; the stop event comes first.
    std::vector<HANDLE> events{stopEvent_};
    std::vector<Folder*> live;
    for (const auto& folder : folders_) {
        events.push_back(folder->overlapped.hEvent);
        live.push_back(folder.get());
    }
    while (!live.empty()) {
        const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(),
                                                   FALSE, INFINITE);
        if (woken == WAIT_OBJECT_0 || woken >= WAIT_OBJECT_0 + events.size()) return;
        const std::size_t k = woken - WAIT_OBJECT_0 - 1;
        Folder& folder = *live[k];
        DWORD bytes = 0;
        const bool done = GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, FALSE) != 0;
        folder.reading = false;
        ResetEvent(folder.overlapped.hEvent);
        const std::span<const unsigned char> changes(folder.buffer, done ? bytes : 0);
        if (!done || bytes == 0 || NamesAnyOf(changes, folder.names)) {
            PostMessageW(window_, kChangedMessage, generation, 0);
        }
        if (!folder.StartRead()) {
            // The folder is gone: nothing more can come from it.
            events.erase(events.begin() + static_cast<long>(k + 1));
            live.erase(live.begin() + static_cast<long>(k));
        }
    }
    WaitForSingleObject(stopEvent_, INFINITE);
}

}  // namespace ostrel
