#pragma once
#include <windows.h>

#include "platform/menus.h"
#include "platform/timers.h"

namespace ostrel {

// The popup menu of the model: each level a CreatePopupMenu menu, commands as
// strings with their id (the model's '&' mnemonics are the system's own),
// MF_CHECKED and MF_GRAYED as the model says, submenus as MF_POPUP entries.
// Null when a level cannot be made. The caller owns it: DestroyMenu on it
// destroys its submenus too.
HMENU BuildPopupMenu(const Menu& menu);

// Popup menus tracked with TrackPopupMenuEx on the UI thread.
class Win32Menus final : public Menus {
public:
    // `owner` is the window the menus belong to, the main window: it is put in
    // the foreground while a menu is open, so a click elsewhere closes the
    // menu. With a null owner the menus make a hidden window of their own for
    // that. The chosen item's id is posted to `timers` (the program's
    // Win32Timers), which must outlive this object, as must `owner`.
    Win32Menus(HWND owner, Timers& timers);
    ~Win32Menus() override;
    Win32Menus(const Win32Menus&) = delete;
    Win32Menus& operator=(const Win32Menus&) = delete;

    // The window that owns the menus.
    HWND owner() const { return owner_; }

    int ShowPopup(const Menu& menu, Point screen) override;

private:
    HWND owner_ = nullptr;
    HWND ownWindow_ = nullptr;  // made when no owner was given
    Timers& timers_;
};

}  // namespace ostrel
