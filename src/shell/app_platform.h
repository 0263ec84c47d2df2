#pragma once

namespace ostrel {

class CanvasFactory;
class Diagnostics;
class Dialogs;
class ExtraSystemInfo;
class FileSystem;
class FileWatcher;
class FontProvider;
class Hotkeys;
class ImageDecoder;
class Input;
class MainWindow;
class Menus;
class Screens;
class Shell;
class SystemInfo;
class TextCodec;
class Timers;
class Tray;

// One implementation of each service the program asks of the system; the
// entry of the program wires the platform's, tests wire fakes.
struct AppPlatform {
    MainWindow& window;
    Menus& menus;
    Timers& timers;
    Input& input;
    Screens& screens;
    Shell& shell;
    Tray& tray;
    Hotkeys& hotkeys;
    Dialogs& dialogs;
    SystemInfo& system;
    FileSystem& files;
    TextCodec& codec;
    ImageDecoder& images;
    FontProvider& fonts;
    CanvasFactory& canvases;
    Diagnostics& diagnostics;
    // Today's readings (temperatures, processes, ...); none where the platform has none.
    ExtraSystemInfo* extra = nullptr;
    // Tells when the active skin's files change; none: skins are reloaded by hand.
    FileWatcher* watcher = nullptr;
};

}  // namespace ostrel
