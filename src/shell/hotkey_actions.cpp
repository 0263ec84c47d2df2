/*
 * Translates a hotkey id, which is the entry's index in the registered HotkeySet, into a posted
 * command, except that id 0 acts on the window directly.
 */
#include "shell/hotkey_actions.h"

#include "platform/main_window.h"
#include "platform/timers.h"
#include "shell/command_ids.h"

namespace ostrel {

void HotkeyAction(int id, MainWindow& window, Timers& timers) {
    if (!window.IsEnabled()) return;
    switch (id) {
        case 0:
            window.Foreground();
            break;
        case 1:
            timers.PostCommand(CmdToggleMinimise);
            break;
        case 2:
            timers.PostCommand(CmdReloadSkin);
            break;
        case 3:
            timers.PostCommand(CmdClearMaxSpeed);
            break;
        default:
            break;
    }
}

}  // namespace ostrel
