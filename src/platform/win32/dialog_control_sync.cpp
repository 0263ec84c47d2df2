/*
 * Keeps the child windows of a running dialog in step with a DialogState by comparing: shown_
 * holds what each control was last given, and mostly only the differences are sent. Attach has to
 * come first, since it fills the vectors that run in parallel by template order. ReadBack copies
 * what the user changed into both the state and shown_, so that a following Apply does not take it
 * for a change by the program. Colours answers paint messages from the same shown_ records.
 */
#include "platform/win32/dialog_control_sync.h"

#include <windows.h>

#include <string>

#include "platform/win32/dialog_template_writer.h"
#include "platform/win32/surface_icon.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

// Red sits in the low byte: 0x0000FF gives RGB(255, 0, 0). Bits above the lowest 24 are dropped.
COLORREF ColourRefOf(int value) {
    return RGB(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool SameImage(const Surface& a, const Surface& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

bool IsStaticText(ControlKind kind) {
    return kind == ControlKind::Text || kind == ControlKind::Link;
}

// The two kinds left out get their content elsewhere, from ApplyImage and ApplyChoices.
bool HasWindowText(ControlKind kind) {
    return kind != ControlKind::Icon && kind != ControlKind::DropDownList;
}

void SetStyleBits(HWND window, LONG_PTR mask, LONG_PTR bits) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = (style & ~mask) | bits;
    if (wanted != style) SetWindowLongPtrW(window, GWL_STYLE, wanted);
}

}  // namespace

// Frees only what this object made. The dialog's own font, which WM_GETFONT hands out, is never
// kept in a member and so is not deleted here.
DialogControlSync::~DialogControlSync() {
    for (HICON icon : images_) {
        if (icon != nullptr) DestroyIcon(icon);
    }
    if (windowIcon_ != nullptr) DestroyIcon(windowIcon_);
    if (underlineFont_ != nullptr) DeleteObject(underlineFont_);
    for (const auto& [colour, brush] : brushes_) DeleteObject(brush);
}

bool DialogControlSync::Attach(HWND dialog, const DialogState& state) {
    dialog_ = dialog;
    windows_.clear();
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        windows_.push_back(child);
    }
    // Later calls pair windows_[i] with state.controls[i] by index alone, so a different count or
    // id has to be refused here.
    if (windows_.size() != state.controls.size()) return false;
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (static_cast<int>(GetDlgCtrlID(windows_[i])) != state.controls[i].id) return false;
    }
    shown_ = state.controls;
    // shown_ already equals the state at this point; the false flags are what make the first Apply
    // send everything.
    applied_.assign(windows_.size(), false);
    images_.assign(windows_.size(), nullptr);
    return true;
}

int DialogControlSync::IndexOf(HWND control) const {
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i] == control) return static_cast<int>(i);
    }
    return -1;
}

const ControlState* DialogControlSync::Shown(HWND control) const {
    const int index = IndexOf(control);
    return index < 0 ? nullptr : &shown_[static_cast<size_t>(index)];
}

// Overwrites `checked` and `selection` in the state with what the windows hold, so it belongs
// before the program's own changes to those fields, not between them and Apply.
void DialogControlSync::ReadBack(DialogState& state) {
    for (size_t i = 0; i < windows_.size() && i < state.controls.size(); ++i) {
        ControlState& control = state.controls[i];
        if (control.kind == ControlKind::CheckBox) {
            const bool checked = SendMessageW(windows_[i], BM_GETCHECK, 0, 0) == BST_CHECKED;
            control.checked = shown_[i].checked = checked;
        } else if (control.kind == ControlKind::DropDownList) {
            const LRESULT selection = SendMessageW(windows_[i], CB_GETCURSEL, 0, 0);
            control.selection = shown_[i].selection =
                selection == CB_ERR ? -1 : static_cast<int>(selection);
        }
    }
}

void DialogControlSync::Apply(DialogState& state) {
    // A procedure keeps its controls; a state that lost some shows the rest.
    for (size_t i = 0; i < windows_.size() && i < state.controls.size(); ++i) {
        // A control keeps its kind: the window was made for it.
        state.controls[i].kind = shown_[i].kind;
        ApplyControl(i, state.controls[i]);
    }
    if (!state.windowIcon.empty()) {
        // The window gets the new icon before the old one is destroyed, so it never refers to a
        // destroyed handle. If no icon can be made, the old one stays.
        if (HICON icon = IconFromSurface(state.windowIcon)) {
            SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
            if (windowIcon_ != nullptr) DestroyIcon(windowIcon_);
            windowIcon_ = icon;
        }
        // An empty surface means "no change", so clearing it keeps later calls from building the
        // same icon again.
        state.windowIcon = Surface();
    }
}

void DialogControlSync::ApplyControl(size_t index, const ControlState& want) {
    const bool first = !applied_[index];
    applied_[index] = true;
    // This must be a copy: the next line overwrites the record that the comparisons below need.
    // shown_ is updated before any message goes out because a control may repaint in the middle,
    // and Colours then has to answer with the new colours.
    const ControlState have = shown_[index];
    shown_[index] = want;
    HWND window = windows_[index];
    if (first || have.enabled != want.enabled) EnableWindow(window, want.enabled);
    if (first || have.underline != want.underline) {
        HFONT font = want.underline ? UnderlineFont() : nullptr;
        // Null stands both for a control without underline and for an underlined font that could
        // not be made; either way the control gets the dialog's font.
        if (font == nullptr)
            font = reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0));
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    if (IsStaticText(want.kind) && (first || have.elision != want.elision)) {
        // The mask clears whichever ellipsis style was set before, and a change of style bits does
        // not redraw the text by itself.
        SetStyleBits(window, SS_ELLIPSISMASK,
                     want.elision == TextElision::Path ? SS_PATHELLIPSIS : 0);
        InvalidateRect(window, nullptr, TRUE);
    }
    if (HasWindowText(want.kind) && (first || have.text != want.text)) ApplyText(index, want);
    if (want.kind == ControlKind::CheckBox && (first || have.checked != want.checked)) {
        SendMessageW(window, BM_SETCHECK, want.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (want.kind == ControlKind::DropDownList) ApplyChoices(index, have, want, first);
    const bool imageChanged = first || !SameImage(have.image, want.image);
    if (want.kind == ControlKind::Icon && imageChanged) ApplyImage(index, want);
    // An icon control is sized from its image, so a new image calls for placing again even when
    // the rect is the same. It comes after ApplyImage so that the size set here is the final one.
    if (first || imageChanged || have.rect != want.rect) ApplyPlace(index, want);
    // The window stores no colours; it asks for them through Colours when it paints, so a change
    // shows only after a repaint.
    if (!first &&
        (have.textColour != want.textColour || have.backgroundColour != want.backgroundColour)) {
        InvalidateRect(window, nullptr, TRUE);
    }
}

void DialogControlSync::ApplyText(size_t index, const ControlState& want) {
    const std::string text =
        want.kind == ControlKind::TextBox ? TextBoxLines(want.text) : want.text;
    SetWindowTextW(windows_[index], WideFromUtf8(text).c_str());
}

void DialogControlSync::ApplyChoices(size_t index, const ControlState& have,
                                     const ControlState& want, bool first) {
    HWND list = windows_[index];
    bool reselect = first || have.selection != want.selection;
    // Emptying the list also drops its selection, so a refill selects again even when the index is
    // unchanged. The list style has no sorting, so entries keep the order of want.choices and the
    // index fits both.
    if (first || have.choices != want.choices) {
        SendMessageW(list, CB_RESETCONTENT, 0, 0);
        for (const std::string& choice : want.choices) {
            const std::wstring wide = WideFromUtf8(choice);
            SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        reselect = true;
    }
    // -1 clears the field, as an out-of-range selection does.
    if (reselect) SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(want.selection), 0);
}

void DialogControlSync::ApplyImage(size_t index, const ControlState& want) {
    HICON icon = IconFromSurface(want.image);
    // The control is switched to the new icon before the old one is destroyed; the order must stay
    // so.
    SendMessageW(windows_[index], STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (images_[index] != nullptr) DestroyIcon(images_[index]);
    images_[index] = icon;
}

// For example, a 32 by 32 image in a 20 by 20 rect gives a 32 by 32 control. Negative sizes become
// 0. The Z order is left alone because the dialog's tab order follows it.
void DialogControlSync::ApplyPlace(size_t index, const ControlState& want) {
    int width = want.rect.width();
    int height = want.rect.height();
    // Icon controls take the size of their icon.
    if (want.kind == ControlKind::Icon && !want.image.empty()) {
        width = want.image.width;
        height = want.image.height;
    }
    // A drop-down list's height is that of the opened list, as in the template.
    SetWindowPos(windows_[index], nullptr, want.rect.left, want.rect.top, width < 0 ? 0 : width,
                 height < 0 ? 0 : height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsStaticText(want.kind)) InvalidateRect(windows_[index], nullptr, TRUE);
}

HBRUSH DialogControlSync::Colours(HWND control, HDC dc) {
    const ControlState* shown = Shown(control);
    // A negative colour means that none is set.
    if (shown == nullptr || (shown->textColour < 0 && shown->backgroundColour < 0)) return nullptr;
    if (shown->textColour >= 0) SetTextColor(dc, ColourRefOf(shown->textColour));
    if (shown->backgroundColour >= 0) {
        // The background colour is painted behind the characters and the returned brush fills the
        // rest of the control, so both have to be the same colour.
        SetBkColor(dc, ColourRefOf(shown->backgroundColour));
        return BrushOf(shown->backgroundColour);
    }
    // Text on the dialog's face, as the system would have drawn it.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (IsStaticText(shown->kind)) SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}

HFONT DialogControlSync::UnderlineFont() {
    // The flag makes a failure final as well, so the font is attempted once per dialog.
    if (underlineTried_) return underlineFont_;
    underlineTried_ = true;
    // Without a dialog font or its description the link is never underlined.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (font == nullptr || GetObjectW(font, sizeof(description), &description) == 0) return nullptr;
    description.lfUnderline = TRUE;
    underlineFont_ = CreateFontIndirectW(&description);
    return underlineFont_;
}

// Brushes are kept by colour because each repaint asks for one and the system does not delete
// those it is given. A failure is not stored, so the next paint tries again.
HBRUSH DialogControlSync::BrushOf(int colour) {
    const auto known = brushes_.find(colour);
    if (known != brushes_.end()) return known->second;
    HBRUSH brush = CreateSolidBrush(ColourRefOf(colour));
    if (brush != nullptr) brushes_[colour] = brush;
    return brush;
}

}  // namespace ostrel
