#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/tray.h"

namespace ostrel {

class MainWindow;
class Timers;
struct Surface;

enum class TrayOperation {
    Add,     // at start-up, and again after the notification area restarted
    Modify,  // another picture while the icon stays
};

// The notification area shows at most this much of a tip.
inline constexpr std::size_t kTrayTipMaxBytes = 127;

// Shows `icon` in the notification area with `tip` (an empty tip for none),
// the tip cut to kTrayTipMaxBytes without splitting a character. 1, or 0
// when the notification area refused.
int SetTrayIcon(Tray& tray, const Surface& icon, TrayOperation operation, std::string_view tip);

// Takes the icon out of the notification area; 1, or 0 when none was there.
int RemoveTrayIcon(Tray& tray);

// The icon is how a hidden or click-through window is reached: a click
// brings the window to the front, a double click (which is a click first)
// minimises or restores it, a right click brings it to the front and opens
// the context menu at the cursor. Nothing happens while the window is
// disabled (one of the program's dialogs or message boxes is open).
void TrayIconAction(TrayEvent event, MainWindow& window, Timers& timers,
                    const std::function<void()>& openContextMenu);

}  // namespace ostrel
