#pragma once
#include <chrono>
#include <string_view>

#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/single_instance.h"
#include "platform/timers.h"
#include "platform/tray.h"
#include "shell/tick_driver.h"

namespace ostrel {

struct AppPlatform;
struct AppState;

// The name one running program holds per user and session.
inline constexpr std::string_view kInstanceName = "OstrelMonitorClass";

// The program from its entry to its exit: it holds the single instance,
// prepares the records, creates the window's content, runs the event loop
// and routes everything that arrives there to the handlers.
class MonitorProgram final : public MainWindowEvents,
                             public TimerEvents,
                             public InputEvents,
                             public SingleInstanceEvents,
                             public TickHooks {
public:
    MonitorProgram(AppState& state, AppPlatform& platform);
    ~MonitorProgram() override;
    MonitorProgram(const MonitorProgram&) = delete;
    MonitorProgram& operator=(const MonitorProgram&) = delete;

    // Returns the exit code: 0 after a normal close and for a second start
    // (which has asked the running instance to come forward); 1 when the
    // instance cannot be held or the window cannot be set up.
    int Run(SingleInstance& instance);

    // The orderly end: records released, settings saved, the loop ended.
    // A close that arrives while a handler is still running (one of its
    // message boxes is open) ends the message boxes at once and waits for the
    // handler to return before anything is released.
    void Close();

    // MainWindowEvents
    void OnMouseMove(Point client) override;
    void OnLeftPress(Point client) override;
    void OnLeftRelease(Point client) override;
    void OnRightPress(Point client) override;
    void OnReloadKey() override;
    void OnDeactivated() override;
    void OnMoved() override;
    void OnWorkAreaChanged() override;
    void OnDisplayChanged() override;
    void OnCloseRequest() override;
    void OnSessionEnd() override;
    void OnNotificationAreaRestarted() override;
    void OnDisplayLost() override;

    // TimerEvents
    void OnTimer(int timerId) override;
    void OnCommand(int commandId) override;

    // InputEvents
    void OnInputChanged() override;

    // Hotkeys and the tray icon
    void OnHotkey(int id);
    void OnTrayEvent(TrayEvent event);

    // FileWatcher: the active skin's files changed on disk.
    void OnSkinFilesChanged();

    // SingleInstanceEvents
    void OnActivateRequest() override;

    // TickHooks
    void ComposeFrame(ComposeMode mode) override;
    int UpdateButtonStates() override;

private:
    class HandlerScope;

    bool Accepting() const { return created_ && !destroyed_; }
    void OpenContextMenu();
    // Runs the UI timer as far as a poll can decide something (shell/ui_poll.h).
    void UpdateUiPoll(bool changed);
    void RunUiPoll();
    // The window at its saved place with its content; -1 when that failed.
    int Create();
    void Destroy();
    void Detach();

    AppState& state_;
    AppPlatform& platform_;
    SingleInstance* instance_ = nullptr;
    bool created_ = false;
    bool destroyed_ = false;
    bool closePending_ = false;
    int handlerDepth_ = 0;
    // What the frames composed inside the sampling tick in progress took,
    // so that the tick's own cost leaves them out.
    std::chrono::nanoseconds frameTimeInTick_{0};
    unsigned composeCount_ = 0;  // frames composed so far, wrapping
};

}  // namespace ostrel
