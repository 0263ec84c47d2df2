#pragma once
#include <QFileSystemWatcher>
#include <QTimer>

#include "platform/file_watcher.h"

namespace ostrel {

// QFileSystemWatcher (inotify on Linux) with a short quiet period, after which
// the handler is called once for everything that changed.
class QtFileWatcher final : public FileWatcher {
public:
    // How long the files must stay unchanged before the handler is called.
    static constexpr int kQuietMs = 400;

    QtFileWatcher();
    void Watch(const std::vector<std::string>& files) override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

private:
    void Changed();

    QFileSystemWatcher watcher_;
    QTimer quiet_;
    Handler handler_;
};

}  // namespace ostrel
