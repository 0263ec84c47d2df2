#include "resources/dialog_templates.h"

#include <string>

#include "resources/program_version.h"
#include "resources/string_table.h"

namespace ostrel {

namespace {

DialogTemplate Dialog(int id, std::string_view caption, Size size, DialogFrame frame) {
    DialogTemplate dialog;
    dialog.resourceId = id;
    dialog.caption = std::string(caption);
    dialog.fontFace = std::string(kDialogFontFace);
    dialog.fontPoints = kDialogFontPoints;
    dialog.size = size;
    dialog.frame = frame;
    return dialog;
}

DialogControl Control(int id, ControlKind kind, int x, int y, int width, int height,
                      std::string_view text = {}) {
    return DialogControl{id, kind, Point{x, y}, Size{width, height}, std::string(text)};
}

}  // namespace

DialogTemplate AboutDialogTemplate(const UiTexts& texts) {
    DialogTemplate dialog =
        Dialog(kDialogAbout, texts.Translate("About"), {163, 41}, DialogFrame::Fixed);
    dialog.controls = {
        Control(kIdOk, ControlKind::DefaultPushButton, 129, 4, 30, 14, texts.Translate("OK")),
        Control(kNoControlId, ControlKind::Icon, 3, 4, 18, 21),
        Control(kNoControlId, ControlKind::Text, 27, 6, 92, 8, AboutNameLine(texts)),
        Control(kNoControlId, ControlKind::Text, 27, 16, 96, 8,
                texts.Translate("© 2025 Ostrel Monitor")),
        Control(kNoControlId, ControlKind::Text, 14, 29, 16, 8, texts.Translate("Web:")),
        Control(kAboutLink, ControlKind::Link, 33, 29, 111, 8, kProjectAddress),
    };
    return dialog;
}

DialogTemplate SkinInfoDialogTemplate(const UiTexts& texts) {
    DialogTemplate dialog = Dialog(kDialogSkinInfo, texts.Translate("Skin Information"), {222, 207},
                                   DialogFrame::Resizable);
    dialog.controls = {
        Control(kNoControlId, ControlKind::Text, 4, 6, 30, 8, texts.Translate("Name:")),
        Control(kSkinInfoName, ControlKind::Text, 36, 6, 145, 8, kSkinInfoPlaceholder),
        Control(kNoControlId, ControlKind::Text, 4, 18, 18, 8, texts.Translate("Author:")),
        Control(kSkinInfoAuthor, ControlKind::Text, 24, 18, 76, 8, kSkinInfoPlaceholder),
        Control(kNoControlId, ControlKind::Text, 4, 30, 44, 8, texts.Translate("Home page:")),
        Control(kSkinInfoHomePage, ControlKind::Link, 50, 30, 168, 8, kSkinInfoPlaceholder),
        Control(kSkinInfoDescription, ControlKind::TextBox, 0, 46, 222, 161),
    };
    return dialog;
}

DialogTemplate HotkeyDialogTemplate(const UiTexts& texts) {
    DialogTemplate dialog =
        Dialog(kDialogHotkeys, texts.Translate("Hotkeys"), {193, 115}, DialogFrame::Fixed);
    // The enable box sits on the group box's top edge as its title.
    dialog.controls = {
        Control(kNoControlId, ControlKind::GroupBox, 6, 7, 180, 85),
        Control(kHotkeysEnable, ControlKind::CheckBox, 11, 7, 86, 10,
                texts.Translate("&Enable Hotkeys")),
        Control(1006, ControlKind::CheckBox, 14, 24, 54, 10, texts.Translate("&Activate")),
        Control(1010, ControlKind::DropDownList, 126, 23, 50, 79),
        Control(1007, ControlKind::CheckBox, 14, 40, 106, 10,
                texts.Translate("Minimise / Restore &Window")),
        Control(1011, ControlKind::DropDownList, 126, 39, 50, 79),
        Control(1008, ControlKind::CheckBox, 14, 56, 78, 10, texts.Translate("&Reload Skin")),
        Control(1012, ControlKind::DropDownList, 126, 55, 50, 79),
        Control(1009, ControlKind::CheckBox, 14, 72, 70, 10, texts.Translate("&Clear Max Speeds")),
        Control(1013, ControlKind::DropDownList, 126, 71, 50, 79),
        Control(kIdOk, ControlKind::DefaultPushButton, 94, 97, 44, 14, texts.Translate("OK")),
        Control(kIdCancel, ControlKind::PushButton, 143, 97, 44, 14, texts.Translate("Cancel")),
    };
    return dialog;
}

std::string AboutNameLine(const UiTexts& texts) {
    return FillIn(texts.Translate("%1$s Version %2$s"), {ProgramTitle(texts), ProgramVersion()});
}

}  // namespace ostrel
