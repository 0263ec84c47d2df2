#include "platform/win32/win32_menus.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_message_window.h"

namespace ostrel {
namespace {

constexpr wchar_t kOwnerClassName[] = L"OstrelMonitorMenuOwner";

UINT StateFlags(const MenuItem& item) {
    UINT flags = 0;
    if (item.checked) flags |= MF_CHECKED;
    if (item.greyed) flags |= MF_GRAYED;
    return flags;
}

bool FillPopupMenu(HMENU target, const Menu& menu);

bool AppendItem(HMENU target, const MenuItem& item) {
    switch (item.kind) {
        case MenuItemKind::Separator:
            return AppendMenuW(target, MF_SEPARATOR, 0, nullptr) != 0;
        case MenuItemKind::Submenu: {
            HMENU submenu = CreatePopupMenu();
            if (submenu == nullptr) return false;
            const std::wstring text = WideFromUtf8(item.text);
            if (!FillPopupMenu(submenu, item.submenu) ||
                AppendMenuW(target, MF_POPUP | MF_STRING | StateFlags(item),
                            reinterpret_cast<UINT_PTR>(submenu), text.c_str()) == 0) {
                DestroyMenu(submenu);
                return false;
            }
            return true;
        }
        case MenuItemKind::Command: {
            const std::wstring text = WideFromUtf8(item.text);
            return AppendMenuW(target, MF_STRING | StateFlags(item),
                               static_cast<UINT_PTR>(item.commandId), text.c_str()) != 0;
        }
    }
    return false;
}

bool FillPopupMenu(HMENU target, const Menu& menu) {
    for (const MenuItem& item : menu.items) {
        if (!AppendItem(target, item)) return false;
    }
    return true;
}

}  // namespace

HMENU BuildPopupMenu(const Menu& menu) {
    HMENU popup = CreatePopupMenu();
    if (popup == nullptr) return nullptr;
    if (!FillPopupMenu(popup, menu)) {
        DestroyMenu(popup);
        return nullptr;
    }
    return popup;
}

Win32Menus::Win32Menus(HWND owner, Timers& timers) : owner_(owner), timers_(timers) {
    if (owner_ == nullptr) {
        // It only has to exist: every message goes to DefWindowProcW.
        ownWindow_ = CreateHelperWindow(kOwnerClassName, HelperWindowKind::HiddenTopLevel, nullptr);
        owner_ = ownWindow_;
    }
}

Win32Menus::~Win32Menus() { DestroyHelperWindow(ownWindow_); }

int Win32Menus::ShowPopup(const Menu& menu, Point screen) {
    // One popup menu at a time: a second one asked for from inside the first
    // one's loop (a click on the tray icon) would leave the first one waiting.
    if (owner_ == nullptr || Win32Input().IsPopupMenuOpen()) return 0;
    HMENU popup = BuildPopupMenu(menu);
    if (popup == nullptr) return 0;
    // The menu closes on a click outside it only while its owner is the
    // foreground window. The null message afterwards makes the system switch
    // to the owner's task: without it a menu opened from the notification
    // area right after the last one closed would vanish at once.
    SetForegroundWindow(owner_);
    // The command comes back as the result, so nothing runs inside the
    // menu's modal loop; the system keeps the menu inside the work area.
    SetLastError(ERROR_SUCCESS);
    const int chosen = static_cast<int>(TrackPopupMenuEx(
        popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y,
        owner_, nullptr));
    const DWORD error = GetLastError();
    PostMessageW(owner_, WM_NULL, 0, 0);
    DestroyMenu(popup);
    if (chosen != 0) {
        timers_.PostCommand(chosen);
        return 1;
    }
    // Nothing chosen: closed by the user, or the menu could not be shown
    // (another popup menu of the thread is open).
    return error == ERROR_POPUP_ALREADY_ACTIVE ? 0 : 1;
}

}  // namespace ostrel
