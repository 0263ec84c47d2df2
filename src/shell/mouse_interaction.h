#pragma once
#include <span>

#include "base/geometry.h"
#include "skin/button_element.h"
#include "skin/skin_folders.h"

namespace ostrel {

class FileSystem;
class Input;
class MainWindow;
class Timers;
struct AppSettings;
struct DragState;  // a process-wide record of shell/app_state.h

// Why a drag ends.
enum class DragEnd {
    Release,       // the left button came up
    Deactivation,  // another window took the focus: ends only a drag in progress
};

// What the left mouse button acts on: the window, the skin's buttons (empty
// without a skin), and the setting a SkinChange button changes with the skin
// folders it looks in.
struct MouseTargets {
    MainWindow& window;
    const Input& input;
    Timers& timers;
    std::span<ButtonElement> buttons;
    AppSettings& settings;
    const FileSystem& files;
    const SkinFolders& skinFolders;
};

// A drag starts at `client`, the press's point in the window, unless the
// position is locked: the mouse is captured and the window lifted above the
// others, out of the bottom layer too, so the user sees where it goes.
void StartDrag(DragState& drag, const AppSettings& settings, MainWindow& window, Point client);

// The drag is over: the mouse is released, and a window in the bottom view
// mode goes back below the others.
void EndDrag(DragState& drag, const AppSettings& settings, MainWindow& window, DragEnd reason);

// The button under the cursor now, if any, does its deed by posting its
// command; a SkinChange button first makes its target the Skin setting.
void ClickButton(const MouseTargets& targets);

// The left button went down at `client`: over a skin button nothing happens
// until the release, anywhere else the window drag starts.
void PressOnWindow(DragState& drag, const MouseTargets& targets, Point client);

// The left button came up: the button under the cursor now acts, then the
// drag ends.
void ReleaseOnWindow(DragState& drag, const MouseTargets& targets);

}  // namespace ostrel
