#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_watcher.h"
#include "platform/win32/win32_message_window.h"

namespace ostrel {

// ReadDirectoryChangesW on the folders that hold the files, with a short quiet
// period after which the handler is called once for everything that changed.
// A worker thread waits for the folders' reads; it tells the UI thread through
// a message-only window of the watcher's own, whose timer is the quiet period,
// so the calls come on the UI thread and during modal loops too.
class Win32FileWatcher final : public FileWatcher, private MessageReceiver {
public:
    // How long the files must stay unchanged before the handler is called.
    static constexpr int kQuietMs = 400;

    Win32FileWatcher();
    ~Win32FileWatcher() override;
    Win32FileWatcher(const Win32FileWatcher&) = delete;
    Win32FileWatcher& operator=(const Win32FileWatcher&) = delete;

    // False when the window could not be made; nothing is watched then.
    bool isReady() const { return window_ != nullptr; }

    void Watch(const std::vector<std::string>& files) override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

private:
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    struct Folder;
    void Stop();
    void Wait();

    HWND window_ = nullptr;
    Handler handler_;
    std::vector<std::unique_ptr<Folder>> folders_;
    void* stopEvent_ = nullptr;
    std::thread worker_;
    // Counts the calls of Watch, so that word of a change to a set of files
    // no longer watched, still queued, is dropped.
    std::atomic<unsigned> generation_{0};
};

}  // namespace ostrel
