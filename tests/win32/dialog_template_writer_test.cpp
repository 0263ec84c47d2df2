/*
 * Checks the bytes WriteDialogTemplate produces for an extended dialog template in two ways: a
 * small reader takes them apart field by field, and the system builds a real dialog from them.
 * OneOfEachKind supplies the sample dialog, Parse turns the written bytes into a ReadTemplate by
 * way of TemplateReader, and the tests compare that with the sample. Parse checks the fixed fields
 * itself and records in ok whether the walk succeeded, so a test asserts ok before it compares the
 * rest. Further tests cover values the 16-bit fields cannot hold and the line breaks of text
 * boxes.
 */
#include "platform/win32/dialog_template_writer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog_watch.h"

namespace ostrel {
namespace {

// Reads the template back the way the dialog manager walks it.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    uint16_t Word() { return Read<uint16_t>(); }
    uint32_t Dword() { return Read<uint32_t>(); }
    int16_t Short() { return Read<int16_t>(); }
    uint8_t Byte() { return Read<uint8_t>(); }
    std::wstring Text() {
        std::wstring text;
        // A refused read gives 0, which ends the text just as its terminator does, so a text cut
        // off by the end of the bytes does not run on.
        for (uint16_t c = Word(); c != 0 && ok_; c = Word()) text += static_cast<wchar_t>(c);
        return text;
    }
    void AlignDword() {
        while (offset_ % 4 != 0) {
            // The padding's value is only noted here; Parse expects at the end that no byte of it
            // was nonzero.
            if (Byte() != 0) padNonZero_ = true;
        }
    }
    size_t offset() const { return offset_; }
    bool ok() const { return ok_; }
    bool padNonZero() const { return padNonZero_; }

private:
    template <typename T>
    T Read() {
        T value{};
        // Strings and words stay on 16-bit boundaries, items on 32-bit ones.
        if (offset_ % (sizeof(T) < 2 ? 1 : 2) != 0 || offset_ + sizeof(T) > bytes_.size()) {
            // Nothing sets ok_ back to true and the offset stays put, so a single refused read
            // marks the whole parse as failed.
            ok_ = false;
            return value;
        }
        // A 32-bit value is accepted at an offset that is only a multiple of 2, so it is copied
        // out rather than read through a cast pointer.
        std::memcpy(&value, bytes_.data() + offset_, sizeof(T));
        offset_ += sizeof(T);
        return value;
    }
    // A reference, not a copy: the vector must outlive the reader.
    const std::vector<uint8_t>& bytes_;
    size_t offset_ = 0;
    bool ok_ = true;
    bool padNonZero_ = false;
};

struct ReadItem {
    // Taken after the padding is skipped, so it is where the item's own fields begin.
    size_t offset = 0;
    uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t id = 0;
    uint16_t classOrdinal = 0;
    std::wstring text;
};

struct ReadTemplate {
    uint32_t style = 0;
    int cx = 0, cy = 0;
    std::wstring caption;
    int points = 0;
    std::wstring face;
    std::vector<ReadItem> items;
    // True only if no read was refused and as many items came out as the header announced.
    bool ok = false;
};

// Reads the fields in the fixed order of the extended template. Each read moves the offset, so
// even a field nobody compares has to be read at its place.
ReadTemplate Parse(const std::vector<uint8_t>& bytes) {
    TemplateReader in(bytes);
    ReadTemplate out;
    EXPECT_EQ(in.Word(), 1);       // dlgVer
    EXPECT_EQ(in.Word(), 0xFFFF);  // extended
    in.Dword();                    // helpID
    EXPECT_EQ(in.Dword(), 0u);     // exStyle
    out.style = in.Dword();
    const uint16_t count = in.Word();
    // The dialog's x and y, read past without a check.
    in.Short();
    in.Short();
    out.cx = in.Short();
    out.cy = in.Short();
    EXPECT_EQ(in.Word(), 0);  // menu
    EXPECT_EQ(in.Word(), 0);  // class
    out.caption = in.Text();
    out.points = in.Word();
    EXPECT_EQ(in.Word(), FW_NORMAL);
    EXPECT_EQ(in.Byte(), 0);
    EXPECT_EQ(in.Byte(), DEFAULT_CHARSET);
    out.face = in.Text();
    // Stopping on a refused read keeps a count larger than the bytes can hold from adding empty
    // items.
    for (uint16_t i = 0; i < count && in.ok(); ++i) {
        // With OneOfEachKind the fields up to the class word take 30 bytes, the caption 16, the
        // point size, weight, italic and charset 6, and the face 26. That ends at 78, so two bytes
        // of padding put the first item at 80.
        in.AlignDword();
        ReadItem item;
        item.offset = in.offset();
        in.Dword();
        EXPECT_EQ(in.Dword(), 0u);
        item.style = in.Dword();
        item.x = in.Short();
        item.y = in.Short();
        item.cx = in.Short();
        item.cy = in.Short();
        item.id = in.Dword();
        EXPECT_EQ(in.Word(), 0xFFFF);  // a predefined class by ordinal
        item.classOrdinal = in.Word();
        item.text = in.Text();
        EXPECT_EQ(in.Word(), 0);  // no creation data
        out.items.push_back(item);
    }
    EXPECT_FALSE(in.padNonZero());
    EXPECT_EQ(in.offset(), bytes.size()) << "nothing after the last item";
    out.ok = in.ok() && out.items.size() == count;
    return out;
}

DialogTemplate OneOfEachKind() {
    DialogTemplate dialog;
    dialog.caption = "Prüfung";
    dialog.fontFace = "MS UI Gothic";
    dialog.fontPoints = 9;
    dialog.size = Size{200, 120};
    const ControlKind kinds[] = {ControlKind::GroupBox,
                                 ControlKind::CheckBox,
                                 ControlKind::DropDownList,
                                 ControlKind::PushButton,
                                 ControlKind::DefaultPushButton,
                                 ControlKind::Icon,
                                 ControlKind::Text,
                                 ControlKind::Link,
                                 ControlKind::TextBox};
    int y = 2;
    int id = 100;
    // Braces evaluate from left to right, so id has already grown when the text is made: the
    // control with id 100 gets 101 % 3 = 2 letters in front, the next one 102 % 3 = 0, then 1.
    for (ControlKind kind : kinds) {
        // Texts of odd and even lengths shift the next item's alignment.
        dialog.controls.push_back(
            DialogControl{id++, kind, Point{3, y}, Size{60, 10},
                          std::string(static_cast<size_t>(id % 3), 'a') + "&x\nz"});
        y += 12;
    }
    // The group box gives up id 100, so that kNoControlId also makes the trip through the
    // template.
    dialog.controls[0].id = kNoControlId;
    return dialog;
}

TEST(DialogTemplateWriter, WritesTheHeaderAndEveryItemOnItsBoundaries) {
    const DialogTemplate dialog = OneOfEachKind();
    const std::vector<uint8_t> bytes = WriteDialogTemplate(dialog);
    const ReadTemplate read = Parse(bytes);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.caption, L"Pr\u00fcfung");
    EXPECT_EQ(read.face, L"MS UI Gothic");
    EXPECT_EQ(read.points, 9);
    EXPECT_EQ(read.cx, 200);
    EXPECT_EQ(read.cy, 120);
    // DS_SHELLFONT is DS_SETFONT and DS_FIXEDSYS together; only the first may be set when a face
    // is named.
    EXPECT_EQ(read.style & DS_SHELLFONT, static_cast<uint32_t>(DS_SETFONT));
    EXPECT_TRUE(read.style & DS_MODALFRAME);
    EXPECT_FALSE(read.style & WS_THICKFRAME);
    ASSERT_EQ(read.items.size(), dialog.controls.size());
    for (size_t i = 0; i < read.items.size(); ++i) {
        const ReadItem& item = read.items[i];
        const DialogControl& control = dialog.controls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item.offset % 4, 0u);
        EXPECT_EQ(item.x, control.at.x);
        EXPECT_EQ(item.y, control.at.y);
        EXPECT_EQ(item.cx, control.size.width);
        EXPECT_EQ(item.cy, control.size.height);
        EXPECT_EQ(static_cast<int>(item.id), control.id);
        EXPECT_EQ(item.classOrdinal, ControlClassOf(control.kind).ordinal);
        EXPECT_EQ(item.style, ControlClassOf(control.kind).style);
        // Widening char by char is enough because the sample's control texts are plain ASCII.
        const std::wstring text(control.text.begin(), control.text.end());
        if (control.kind == ControlKind::Icon) {
            EXPECT_EQ(item.text, L"") << "an icon's text would name a resource";
        } else if (control.kind == ControlKind::TextBox) {
            // The added \r takes the place the \n had, so the first break keeps its index: it is 3
            // in "a&x\nz" and still 3 in "a&x\r\nz".
            EXPECT_EQ(item.text.find(L"\r\n"), text.find(L'\n'));
        } else {
            EXPECT_EQ(item.text, text);
        }
    }
}

TEST(DialogTemplateWriter, ResizableFramesAndTheShellFont) {
    DialogTemplate dialog;
    dialog.frame = DialogFrame::Resizable;
    dialog.fontFace = "";
    dialog.size = Size{50, 40};
    const ReadTemplate read = Parse(WriteDialogTemplate(dialog));
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(read.style & WS_THICKFRAME);
    EXPECT_FALSE(read.style & DS_MODALFRAME);
    // Here both bits of DS_SHELLFONT must be set, unlike with a named face.
    EXPECT_EQ(read.style & DS_SHELLFONT, static_cast<uint32_t>(DS_SHELLFONT));
    EXPECT_EQ(read.face, L"MS Shell Dlg");
    EXPECT_TRUE(read.items.empty());
}

TEST(DialogTemplateWriter, RefusesWhatTheFormatCannotCarry) {
    struct Case {
        const char* what;
        void (*change)(DialogTemplate&);
    };
    // Positions and sizes are signed 16-bit fields, so 32768 is the first size that no longer
    // fits. The item count is an unsigned one, in which 0x10000 would wrap to 0. The lambdas must
    // capture nothing, or they would not convert to the plain function pointer.
    const Case cases[] = {
        {"no font size", [](DialogTemplate& d) { d.fontPoints = 0; }},
        {"a font size past 16 bits", [](DialogTemplate& d) { d.fontPoints = 0x8000; }},
        {"a dialog too wide", [](DialogTemplate& d) { d.size.width = 40000; }},
        {"a control too far", [](DialogTemplate& d) { d.controls[0].at.y = -40000; }},
        {"a control too tall", [](DialogTemplate& d) { d.controls[0].size.height = 32768; }},
        {"too many controls", [](DialogTemplate& d) { d.controls.resize(0x10000); }},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that each refusal has just one cause.
        DialogTemplate dialog = OneOfEachKind();
        c.change(dialog);
        EXPECT_TRUE(WriteDialogTemplate(dialog).empty()) << c.what;
    }
    // The outermost values that still fit, -32768 and 32767, must be accepted.
    DialogTemplate edge = OneOfEachKind();
    edge.controls[0].at.x = -32768;
    edge.controls[0].size.width = 32767;
    EXPECT_FALSE(WriteDialogTemplate(edge).empty());
}

TEST(DialogTemplateWriter, TextBoxLinesBreakAtCrLf) {
    // A lone \n gains a \r, while a \r\n already there is not doubled.
    EXPECT_EQ(TextBoxLines("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(TextBoxLines("\n\n"), "\r\n\r\n");
    EXPECT_EQ(TextBoxLines("x\ry"), "x\ry");
}

// The dialog manager itself makes every kind into the control it should be.
TEST(DialogTemplateWriter, TheSystemMakesEachKindIntoItsControl) {
    const DialogTemplate dialog = OneOfEachKind();
    const std::vector<uint8_t> bytes = WriteDialogTemplate(dialog);
    HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                             nullptr, nullptr, 0);
    ASSERT_NE(window, nullptr) << GetLastError();
    EXPECT_EQ(test::TextOf(window), L"Pr\u00fcfung");
    // One window class per control, in the order of OneOfEachKind; a kind added there needs its
    // entry here, because the loop runs over the controls and indexes this array.
    const wchar_t* expected[] = {L"Button", L"Button", L"ComboBox", L"Button", L"Button",
                                 L"Static", L"Static", L"Static",   L"Edit"};
    // The dialog manager creates the controls in template order and GW_HWNDNEXT follows it, so the
    // i-th child belongs to controls[i].
    HWND child = GetWindow(window, GW_CHILD);
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(child, nullptr);
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        EXPECT_EQ(_wcsicmp(name, expected[i]), 0) << name;
        EXPECT_EQ(GetDlgCtrlID(child), dialog.controls[i].id);
        const auto style = static_cast<uint32_t>(GetWindowLongW(child, GWL_STYLE));
        // The type bits that make the control what it is.
        const uint32_t wanted = ControlClassOf(dialog.controls[i].kind).style & 0xFFFF;
        // Only the wanted bits are compared, since the system may set others of its own.
        EXPECT_EQ(style & wanted, wanted);
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr);
    DestroyWindow(window);
}

}  // namespace
}  // namespace ostrel
