/*
 * Passes the program's icon and tip to the notification area and turns clicks on the icon into
 * window actions.
 */
#include "shell/tray_icon.h"

#include <string>

#include "base/utf8_text.h"
#include "platform/main_window.h"
#include "platform/timers.h"
#include "base/surface.h"
#include "shell/command_ids.h"

namespace ostrel {

int SetTrayIcon(Tray& tray, const Surface& icon, TrayOperation operation, std::string_view tip) {
    // Cut before the branch, so adding and modifying obey the same limit.
    const std::string shown(Utf8Prefix(tip, kTrayTipMaxBytes));
    return operation == TrayOperation::Add ? tray.Add(icon, shown) : tray.Modify(icon, shown);
}

int RemoveTrayIcon(Tray& tray) { return tray.Remove(); }

void TrayIconAction(TrayEvent event, MainWindow& window, Timers& timers,
                    const std::function<void()>& openContextMenu) {
    if (!window.IsEnabled()) return;
    switch (event) {
        case TrayEvent::LeftPress:
            window.Foreground();
            break;
        case TrayEvent::DoubleClick:
            // Posted as a command, so the toggling itself is left to whatever handles
            // CmdToggleMinimise.
            timers.PostCommand(CmdToggleMinimise);
            break;
        case TrayEvent::RightRelease:
            // In front first, so the menu belongs to the active window and
            // closes when the user clicks elsewhere.
            window.Foreground();
            // Calling an empty std::function would throw, so without a handler the click only
            // raises the window.
            if (openContextMenu) openContextMenu();
            break;
    }
}

}  // namespace ostrel
