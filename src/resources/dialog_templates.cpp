#include "resources/dialog_templates.h"

#include <string>

namespace ostrel {

namespace {

DialogTemplate Dialog(int id, std::string caption, Size size, DialogFrame frame) {
    DialogTemplate dialog;
    dialog.resourceId = id;
    dialog.caption = std::move(caption);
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

DialogTemplate AboutDialogTemplate() {
    DialogTemplate dialog = Dialog(kDialogAbout, "バージョン情報", {163, 41}, DialogFrame::Fixed);
    dialog.controls = {
        Control(kIdOk, ControlKind::DefaultPushButton, 129, 4, 30, 14, "OK"),
        Control(kNoControlId, ControlKind::Icon, 3, 4, 18, 21),
        Control(kNoControlId, ControlKind::Text, 27, 6, 92, 8, kAboutNameLine),
        Control(kNoControlId, ControlKind::Text, 27, 16, 96, 8, kAboutNotice),
        Control(kNoControlId, ControlKind::Text, 14, 29, 16, 8, "Web:"),
        Control(kAboutLink, ControlKind::Link, 33, 29, 111, 8, kProjectAddress),
    };
    return dialog;
}

DialogTemplate SkinInfoDialogTemplate() {
    DialogTemplate dialog =
        Dialog(kDialogSkinInfo, "スキン情報", {222, 207}, DialogFrame::Resizable);
    dialog.controls = {
        Control(kNoControlId, ControlKind::Text, 4, 6, 30, 8, "スキン名:"),
        Control(kSkinInfoName, ControlKind::Text, 36, 6, 145, 8, kSkinInfoPlaceholder),
        Control(kNoControlId, ControlKind::Text, 4, 18, 18, 8, "作者:"),
        Control(kSkinInfoAuthor, ControlKind::Text, 24, 18, 76, 8, kSkinInfoPlaceholder),
        Control(kNoControlId, ControlKind::Text, 4, 30, 44, 8, "ホームページ:"),
        Control(kSkinInfoHomePage, ControlKind::Link, 50, 30, 168, 8, kSkinInfoPlaceholder),
        Control(kSkinInfoDescription, ControlKind::TextBox, 0, 46, 222, 161),
    };
    return dialog;
}

DialogTemplate HotkeyDialogTemplate() {
    DialogTemplate dialog = Dialog(kDialogHotkeys, "ホットキー", {193, 115}, DialogFrame::Fixed);
    // The enable box sits on the group box's top edge as its title.
    dialog.controls = {
        Control(kNoControlId, ControlKind::GroupBox, 6, 7, 180, 85),
        Control(kHotkeysEnable, ControlKind::CheckBox, 11, 7, 86, 10, "ホットキーを使用する(&E)"),
        Control(1006, ControlKind::CheckBox, 14, 24, 54, 10, "アクティブ(&A)"),
        Control(1010, ControlKind::DropDownList, 126, 23, 50, 79),
        Control(1007, ControlKind::CheckBox, 14, 40, 106, 10, "最小化／元のサイズに戻す(&W)"),
        Control(1011, ControlKind::DropDownList, 126, 39, 50, 79),
        Control(1008, ControlKind::CheckBox, 14, 56, 78, 10, "スキン再読み込み(&R)"),
        Control(1012, ControlKind::DropDownList, 126, 55, 50, 79),
        Control(1009, ControlKind::CheckBox, 14, 72, 70, 10, "最大速度クリア(&C)"),
        Control(1013, ControlKind::DropDownList, 126, 71, 50, 79),
        Control(kIdOk, ControlKind::DefaultPushButton, 94, 97, 44, 14, "OK"),
        Control(kIdCancel, ControlKind::PushButton, 143, 97, 44, 14, "キャンセル"),
    };
    return dialog;
}

}  // namespace ostrel
