#pragma once

namespace ostrel {

class MainWindow;
class Timers;

// What a pressed hotkey does, by its id: 0 brings the window to the front,
// 1 minimises or restores it, 2 reloads the skin, 3 clears the network
// maxima. The commands are posted, so they run after the key event. Nothing
// happens while the window is disabled (one of the program's dialogs or
// message boxes is open) or for an id the program never registers.
void HotkeyAction(int id, MainWindow& window, Timers& timers);

}  // namespace ostrel
