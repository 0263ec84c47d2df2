#include "platform/win32/dialog_template_writer.h"

#include <windows.h>

#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

constexpr uint16_t kButtonClass = 0x0080;
constexpr uint16_t kEditClass = 0x0081;
constexpr uint16_t kStaticClass = 0x0082;
constexpr uint16_t kComboBoxClass = 0x0085;

bool FitsShort(int value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

// The faces that stand for the system's dialog font take the shell-font flag,
// which asks for the system's current face under that name.
bool IsShellFace(std::string_view face) {
    return face.empty() || face == "MS Shell Dlg" || face == "MS Shell Dlg 2";
}

// Appends in the little-endian layout the template is read in.
class TemplateBytes {
public:
    void Word(uint16_t value) { Raw(&value, sizeof(value)); }
    void Dword(uint32_t value) { Raw(&value, sizeof(value)); }
    void Short(int value) { Word(static_cast<uint16_t>(static_cast<int16_t>(value))); }
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void Ordinal(uint16_t value) {
        Word(0xFFFF);
        Word(value);
    }
    // A zero-terminated UTF-16 string; an embedded zero would end it early, so
    // the text stops there as the control would show it.
    void Text(std::string_view utf8) {
        const std::wstring wide = WideFromUtf8(utf8);
        for (wchar_t c : wide) {
            if (c == L'\0') break;
            Word(static_cast<uint16_t>(c));
        }
        Word(0);
    }
    // Each item starts on a 32-bit boundary from the template's start.
    void AlignDword() {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    void Raw(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    std::vector<uint8_t> bytes_;
};

bool Encodable(const DialogTemplate& dialog) {
    if (dialog.controls.size() > 0xFFFF) return false;
    if (dialog.fontPoints <= 0 || dialog.fontPoints > 0x7FFF) return false;
    if (!FitsShort(dialog.size.width) || !FitsShort(dialog.size.height)) return false;
    for (const DialogControl& control : dialog.controls) {
        if (!FitsShort(control.at.x) || !FitsShort(control.at.y) ||
            !FitsShort(control.size.width) || !FitsShort(control.size.height)) {
            return false;
        }
    }
    return true;
}

// What the template carries as the control's text. An icon control would take
// its text as the name of an icon resource; its image comes from the dialog
// procedure instead.
std::string TemplateText(const DialogControl& control) {
    if (control.kind == ControlKind::Icon) return {};
    if (control.kind == ControlKind::TextBox) return TextBoxLines(control.text);
    return control.text;
}

}  // namespace

std::string TextBoxLines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
        lines += text[i];
    }
    return lines;
}

ControlClass ControlClassOf(ControlKind kind) {
    constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case ControlKind::GroupBox:
            return {kButtonClass, kChild | BS_GROUPBOX};
        case ControlKind::CheckBox:
            return {kButtonClass, kChild | WS_TABSTOP | BS_AUTOCHECKBOX};
        case ControlKind::DropDownList:
            return {kComboBoxClass, kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
        case ControlKind::PushButton:
            return {kButtonClass, kChild | WS_TABSTOP | BS_PUSHBUTTON};
        case ControlKind::DefaultPushButton:
            return {kButtonClass, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON};
        case ControlKind::Icon:
            return {kStaticClass, kChild | SS_ICON};
        case ControlKind::Text:
            // Skin names and authors are shown as they are written, '&' included.
            return {kStaticClass, kChild | SS_LEFT | SS_NOPREFIX};
        case ControlKind::Link:
            return {kStaticClass, kChild | SS_LEFT | SS_NOPREFIX | SS_NOTIFY};
        case ControlKind::TextBox:
            return {kEditClass, kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                                    ES_READONLY | ES_WANTRETURN | ES_AUTOVSCROLL};
    }
    return {kStaticClass, kChild | SS_LEFT};
}

uint32_t DialogStyleOf(const DialogTemplate& dialog) {
    uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    style |= dialog.frame == DialogFrame::Resizable ? WS_THICKFRAME : DS_MODALFRAME;
    style |= IsShellFace(dialog.fontFace) ? DS_SHELLFONT : DS_SETFONT;
    return style;
}

std::vector<uint8_t> WriteDialogTemplate(const DialogTemplate& dialog) {
    if (!Encodable(dialog)) return {};
    TemplateBytes out;
    out.Word(1);       // dlgVer
    out.Word(0xFFFF);  // signature of the extended form
    out.Dword(0);      // helpID
    out.Dword(0);      // exStyle
    out.Dword(DialogStyleOf(dialog));
    out.Word(static_cast<uint16_t>(dialog.controls.size()));
    out.Short(0);  // x, y: the dialog is placed when it is shown
    out.Short(0);
    out.Short(dialog.size.width);
    out.Short(dialog.size.height);
    out.Word(0);  // no menu
    out.Word(0);  // the predefined dialog class
    out.Text(dialog.caption);
    out.Word(static_cast<uint16_t>(dialog.fontPoints));
    out.Word(FW_NORMAL);
    out.Byte(FALSE);  // italic
    out.Byte(DEFAULT_CHARSET);
    out.Text(IsShellFace(dialog.fontFace) ? std::string_view("MS Shell Dlg")
                                          : std::string_view(dialog.fontFace));
    for (const DialogControl& control : dialog.controls) {
        out.AlignDword();
        const ControlClass controlClass = ControlClassOf(control.kind);
        out.Dword(0);  // helpID
        out.Dword(0);  // exStyle
        out.Dword(controlClass.style);
        out.Short(control.at.x);
        out.Short(control.at.y);
        out.Short(control.size.width);
        out.Short(control.size.height);
        out.Dword(static_cast<uint32_t>(control.id));
        out.Ordinal(controlClass.ordinal);
        out.Text(TemplateText(control));
        out.Word(0);  // no creation data
    }
    return out.Take();
}

}  // namespace ostrel
