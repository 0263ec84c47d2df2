#include "shell/monitor_program.h"

#include <span>
#include <string>

#include "platform/diagnostics.h"
#include "platform/file_watcher.h"
#include "platform/hotkeys.h"
#include "platform/input.h"
#include "platform/tray.h"
#include "render/window_placement.h"
#include "resources/string_table.h"
#include "shell/app_frame.h"
#include "shell/app_lifecycle.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/button_state.h"
#include "shell/command_dispatch.h"
#include "shell/command_ids.h"
#include "shell/context_menu.h"
#include "shell/display_change.h"
#include "shell/hotkey_actions.h"
#include "shell/mouse_interaction.h"
#include "shell/settings_autosave.h"
#include "shell/tray_icon.h"
#include "shell/ui_poll.h"

namespace ostrel {
namespace {

// The active skin's buttons; none while no skin is loaded.
std::span<ButtonElement> LoadedButtons(AppState& state) {
    Skin* skin = state.active.skin.get();
    if (state.SkinLoaded == 0 || skin == nullptr) return {};
    return skin->buttons;
}

MouseTargets MouseTargetsOf(AppState& state, AppPlatform& platform) {
    return {platform.window, platform.input, platform.timers,        LoadedButtons(state),
            state.settings,  platform.files, state.paths.skinFolders};
}

}  // namespace

// Counts the handlers in progress, so that a close arriving inside one (from
// the modal loop of a message box it opened) is carried out once the
// outermost of them has returned, never under its feet. At the end of each
// the UI poll's timer is set by what the handler may have changed: every
// handler but the timers' may have changed something a poll reads.
class MonitorProgram::HandlerScope {
public:
    explicit HandlerScope(MonitorProgram& program, bool changes = true)
        : program_(program), changes_(changes) {
        ++program_.handlerDepth_;
    }
    ~HandlerScope() {
        program_.UpdateUiPoll(changes_);
        if (--program_.handlerDepth_ == 0 && program_.closePending_) program_.Destroy();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    MonitorProgram& program_;
    const bool changes_;
};

MonitorProgram::MonitorProgram(AppState& state, AppPlatform& platform)
    : state_(state), platform_(platform) {}

MonitorProgram::~MonitorProgram() { Detach(); }

int MonitorProgram::Run(SingleInstance& instance) {
    instance_ = &instance;
    instance.SetEvents(this);
    const InstanceClaim claim = instance.Claim(std::string(kInstanceName));
    if (claim != InstanceClaim::First) {
        Detach();
        return claim == InstanceClaim::AlreadyRunning ? 0 : 1;
    }
    InitApplication(state_, platform_);
    if (Create() == -1) return 1;
    if (!destroyed_) {
        HandlerScope scope(*this);
        ShowAtStartup(state_, platform_);
    }
    return platform_.timers.Run();
}

int MonitorProgram::Create() {
    platform_.window.Move(Point{state_.settings.WinPosX, state_.settings.WinPosY});
    platform_.window.SetEvents(this);
    platform_.timers.SetEvents(this);
    FollowInputChanges(state_.tick.Poll, platform_.input, this);
    platform_.hotkeys.SetHandler([this](int id) { OnHotkey(id); });
    platform_.tray.SetHandler([this](TrayEvent event) { OnTrayEvent(event); });
    if (platform_.watcher != nullptr) platform_.watcher->SetHandler([this] { OnSkinFilesChanged(); });
    created_ = true;
    int result = 0;
    {
        HandlerScope scope(*this);
        result = OnCreate(state_, platform_, *this);
        // Nothing was made that needs taking down.
        if (result == -1) created_ = closePending_ = false;
    }
    if (result == -1) Detach();
    return result;
}

void MonitorProgram::Close() {
    if (!Accepting()) return;
    if (handlerDepth_ > 0) {
        closePending_ = true;
        // Ends the open message boxes; nothing posted runs any more.
        platform_.timers.Quit(0);
        return;
    }
    Destroy();
}

void MonitorProgram::Destroy() {
    destroyed_ = true;
    closePending_ = false;
    OnDestroy(state_, platform_);
    Detach();
    platform_.window.Hide();
    platform_.timers.Quit(0);
}

void MonitorProgram::Detach() {
    platform_.window.SetEvents(nullptr);
    platform_.timers.SetEvents(nullptr);
    FollowInputChanges(state_.tick.Poll, platform_.input, nullptr);
    platform_.hotkeys.SetHandler({});
    platform_.tray.SetHandler({});
    if (platform_.watcher != nullptr) platform_.watcher->SetHandler({});
    if (instance_ != nullptr) instance_->SetEvents(nullptr);
}

// An edited skin is shown anew, as F5 would.
void MonitorProgram::OnSkinFilesChanged() {
    if (Accepting()) platform_.timers.PostCommand(CmdReloadSkin);
}

void MonitorProgram::OnMouseMove(Point) {
    if (!Accepting() || state_.drag.Dragging == 0) return;
    HandlerScope scope(*this);
    DragWithSnap(platform_.window, platform_.screens, platform_.input, state_.drag.DragOrigin);
}

void MonitorProgram::OnLeftPress(Point client) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    PressOnWindow(state_.drag, MouseTargetsOf(state_, platform_), client);
}

void MonitorProgram::OnLeftRelease(Point) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    ReleaseOnWindow(state_.drag, MouseTargetsOf(state_, platform_));
}

void MonitorProgram::OnRightPress(Point) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    OpenContextMenu();
}

void MonitorProgram::OnDeactivated() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    EndDrag(state_.drag, state_.settings, platform_.window, DragEnd::Deactivation);
}

void MonitorProgram::OnReloadKey() {
    if (Accepting()) platform_.timers.PostCommand(CmdReloadSkin);
}

void MonitorProgram::OnMoved() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    RecordAnchor(platform_.window, platform_.screens, state_.anchor);
}

// A panel that appears, moves or grows shifts the window with the corner
// it belongs to.
void MonitorProgram::OnWorkAreaChanged() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    RestoreAnchor(platform_.window, platform_.screens, state_.anchor);
}

void MonitorProgram::OnDisplayChanged() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    Rect monitor;
    if (!GetMonitorAndWorkArea(platform_.window, platform_.screens, &monitor, nullptr)) return;
    if (OnDisplayChange(state_.display, monitor, state_.settings)) {
        platform_.timers.PostCommand(CmdToggleMinimise);
    }
}

void MonitorProgram::OnCloseRequest() { Close(); }

// Logging out or a termination request: the settings are saved as at a
// normal exit.
void MonitorProgram::OnSessionEnd() { Close(); }

void MonitorProgram::OnNotificationAreaRestarted() {
    if (!Accepting() || state_.tray.TrayIconCurrent.empty()) return;
    HandlerScope scope(*this);
    SetTrayIcon(platform_.tray, state_.tray.TrayIconCurrent, TrayOperation::Add,
                ProgramTitle(state_.texts));
}

// No orderly teardown without a display; the settings are what must not be lost.
void MonitorProgram::OnDisplayLost() {
    if (!Accepting()) return;
    platform_.diagnostics.Problem(state_.texts.Translate(
        "the connection to the display was lost; saving the settings and exiting"));
    SaveSettingsNow(state_, platform_);
}

void MonitorProgram::OnTimer(int timerId) {
    if (!Accepting()) return;
    HandlerScope scope(*this, false);
    if (timerId == SamplingTimer) {
        const Skin* skin = state_.active.skin.get();
        const CostClock clock;
        frameTimeInTick_ = std::chrono::nanoseconds(0);
        OnSamplingTick(state_.tick, state_.settings, skin ? skin->shownInterfaceCount : 0,
                       SamplingContext{*state_.store, state_.tables, platform_.system,
                                       state_.tick.SkinSamplers, platform_.extra},
                       *this);
        if (state_.costs.enabled) state_.costs.tick.Add(clock.Elapsed() - frameTimeInTick_);
        OnAutosaveTick(state_, platform_);
        if (UiWarpCheckDue(state_.tick.Poll, state_.settings, state_.tick.TickCounter)) RunUiPoll();
    } else if (timerId == UiTimer && UiPollDue(state_.tick.Poll, platform_.timers, platform_.input)) {
        RunUiPoll();
    }
}

// What a poll does can change what the next one reads (a reveal lifts
// click-through after the buttons were looked at), so one that acted is
// followed by another.
void MonitorProgram::RunUiPoll() {
    const unsigned composed = composeCount_;
    const bool visible = platform_.window.IsVisible();
    const int32_t reveal = state_.tick.RevealActive;
    OnUiTick(state_.tick, state_.settings, state_.SkinLoaded, platform_.window, platform_.input,
             *this);
    if (composeCount_ != composed || platform_.window.IsVisible() != visible ||
        state_.tick.RevealActive != reveal) {
        state_.tick.Poll.ChangePending = true;
    }
}

void MonitorProgram::OnCommand(int commandId) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    DispatchCommand(state_, platform_, commandId);
}

void MonitorProgram::OnInputChanged() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
}

void MonitorProgram::UpdateUiPoll(bool changed) {
    if (!Accepting()) return;
    const bool matters = UiPollMatters(state_.tick, state_.settings, state_.SkinLoaded,
                                       LoadedButtons(state_).size(), platform_.window);
    UpdateUiPolling(state_.tick.Poll, platform_.timers, platform_.input, matters,
                    state_.settings.WinMin, changed);
}

// Another start of the program: this one comes forward instead.
void MonitorProgram::OnActivateRequest() {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    platform_.window.Foreground();
    platform_.timers.PostCommand(CmdActivate);
}

void MonitorProgram::OnHotkey(int id) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    HotkeyAction(id, platform_.window, platform_.timers);
}

void MonitorProgram::OnTrayEvent(TrayEvent event) {
    if (!Accepting()) return;
    HandlerScope scope(*this);
    TrayIconAction(event, platform_.window, platform_.timers, [this] { OpenContextMenu(); });
}

// The menu opens where the pointer is now, on the screen. It lists the
// interfaces and drives present now: when the skin shows none of them, the
// ticks do not scan them, and one scan is made for the menu.
void MonitorProgram::OpenContextMenu() {
    Point cursor;
    if (!platform_.input.CursorPosition(cursor)) return;
    const SamplerSet missing = kMenuSamplers & ~state_.tick.SkinSamplers;
    if (missing != kNoSamplers) {
        const Skin* skin = state_.active.skin.get();
        RunSamplers(SamplingContext{*state_.store, state_.tables, platform_.system, missing},
                    state_.tick.TickCounter, skin ? skin->shownInterfaceCount : 0);
    }
    BuildContextMenu(state_, platform_, cursor);
}

void MonitorProgram::ComposeFrame(ComposeMode mode) {
    ++composeCount_;
    const CostClock clock;
    const FrameDamage damage = ComposeAppFrame(state_, platform_, mode);
    if (!state_.costs.enabled) return;
    const std::chrono::nanoseconds took = clock.Elapsed();
    frameTimeInTick_ += took;
    FrameCosts(state_.costs, mode, damage).Add(took);
}

int MonitorProgram::UpdateButtonStates() {
    return ostrel::UpdateButtonStates(LoadedButtons(state_), platform_.window, platform_.input);
}

}  // namespace ostrel
