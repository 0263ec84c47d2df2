/*
 * Runs real modal dialogs through Win32Dialogs and checks both directions of the exchange: what a
 * procedure puts into its DialogState must appear in the windows, and what the user does must
 * reach the procedure. Since RunModal blocks, a test that works on an open dialog hands its steps
 * to a DialogWatch under the dialog's caption beforehand, and those steps have to end the dialog
 * or RunModal would not return. The first tests use a small template with the Recorder procedure;
 * the later ones run the program's About, hotkey and skin information dialogs.
 */
#include "platform/win32/win32_dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dialog_watch.h"
#include "dialogs/about_dialog.h"
#include "dialogs/hotkey_dialog.h"
#include "dialogs/skin_info_dialog.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_text_codec.h"
#include "platform/key_name_table.h"
#include "platform/win32/win32_window_centring.h"
#include "platform/window_centring.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"
#include "resources/project_address.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

using test::DialogWatch;
using test::TextOf;

constexpr int kBox = 10;
constexpr int kList = 11;
constexpr int kLabel = 12;
constexpr int kDefault = 5;

// A small dialog whose procedure keeps what it saw and does what the test asks.
DialogTemplate SmallTemplate(const char* caption, DialogFrame frame = DialogFrame::Fixed) {
    DialogTemplate dialog;
    dialog.caption = caption;
    dialog.fontFace = "MS Shell Dlg";
    dialog.fontPoints = 8;
    dialog.size = Size{160, 90};
    dialog.frame = frame;
    dialog.controls = {
        DialogControl{kBox, ControlKind::CheckBox, Point{7, 7}, Size{80, 10}, "&Box"},
        DialogControl{kList, ControlKind::DropDownList, Point{7, 22}, Size{60, 60}, ""},
        DialogControl{kLabel, ControlKind::Text, Point{7, 40}, Size{140, 8}, "label"},
        DialogControl{kDefault, ControlKind::DefaultPushButton, Point{50, 70}, Size{40, 14}, "Go"},
        DialogControl{kIdCancel, ControlKind::PushButton, Point{100, 70}, Size{40, 14}, "Cancel"},
    };
    return dialog;
}

// One call of Command, with the box and the list as the state held them at that moment, so a test
// can tell that the state was brought up to date before the call.
struct Seen {
    int id;
    ControlEvent event;
    bool checked;
    int selection;
};

// Init fills the controls, Command logs and then answers, Resized moves the label. The tests read
// the public members after RunModal returns, and some already inside the watch's steps.
class Recorder : public DialogProcedure {
public:
    int endInInit = 0;  // ends from Init with this code when not 0
    std::vector<Seen> seen;
    std::vector<Size> sizes;
    DialogState initial;

    void Init(DialogState& dialog) override {
        // Copied before anything is changed, so it keeps the rectangles and client size the dialog
        // came with; it stays without controls when Init is not called.
        initial = dialog;
        if (endInInit != 0) {
            dialog.End(endInInit);
            return;
        }
        ControlState* box = dialog.Find(kBox);
        ControlState* list = dialog.Find(kList);
        // This procedure needs a template holding kBox, kList and kLabel, as SmallTemplate does.
        box->checked = true;
        list->choices = {"one", "zwei", "\u4e09"};
        list->selection = 1;
        ControlState* label = dialog.Find(kLabel);
        label->text = "Gr\u00fc\u00dfe & more";
        label->elision = TextElision::Path;
        // Red is the low byte, as in a COLORREF: 0x00FFFF has red 255, green 255 and blue 0, which
        // the test reads back as RGB(255, 255, 0).
        label->backgroundColour = 0x00FFFF;  // yellow
        dialog.windowIcon = Surface(16, 16, 0xFF2080C0);
    }
    void Command(DialogState& dialog, int id, ControlEvent event) override {
        seen.push_back(Seen{id, event, dialog.Find(kBox)->checked, dialog.Find(kList)->selection});
        if (id == kBox) {
            ControlState* label = dialog.Find(kLabel);
            label->text = dialog.Find(kBox)->checked ? "ticked" : "unticked";
            label->enabled = false;
        }
        // The default button ends with 77 rather than its id 5, so a test sees that RunModal gives
        // the procedure's code and not the id of the button pressed.
        if (id == kDefault || id == kIdCancel) dialog.End(id == kDefault ? 77 : 2);
    }
    void Resized(DialogState& dialog) override {
        sizes.push_back(dialog.clientSize);
        // The label follows the right edge.
        ControlState* label = dialog.Find(kLabel);
        label->rect.right = dialog.clientSize.width - 4;
    }
};

// The brush a control's background is painted with, as the dialog answers.
COLORREF BackgroundOf(HWND dialog, HWND control) {
    // The memory DC stands in for the one a painting control would pass; what counts is the brush
    // the dialog returns.
    HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(control)));
    DeleteDC(dc);
    LOGBRUSH description{};
    if (brush == nullptr || GetObjectW(brush, sizeof(description), &description) == 0) {
        return CLR_INVALID;
    }
    return description.lbColor;
}

TEST(Win32Dialogs, RoundTripsTicksPicksAndTextsAndGivesTheProcedureCode) {
    Win32Dialogs dialogs;
    Recorder procedure;
    DialogWatch watch(L"Round trip", [&](HWND dialog) {
        HWND box = GetDlgItem(dialog, kBox);
        HWND list = GetDlgItem(dialog, kList);
        HWND label = GetDlgItem(dialog, kLabel);
        // What Init left is shown.
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(TextOf(label), L"Gr\u00fc\u00dfe & more");
        EXPECT_EQ(GetWindowLongW(label, GWL_STYLE) & SS_ELLIPSISMASK, SS_PATHELLIPSIS);
        EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);
        EXPECT_EQ(BackgroundOf(dialog, label), RGB(255, 255, 0));
        EXPECT_EQ(BackgroundOf(dialog, box), GetSysColor(COLOR_BTNFACE)) << "the system's own";
        // The procedure's rectangles are where the controls are.
        for (const ControlState& control : procedure.initial.controls) {
            if (control.kind == ControlKind::DropDownList) continue;  // the field only
            const Rect place = test::PlaceOf(GetDlgItem(dialog, control.id));
            EXPECT_EQ(place.left, control.rect.left) << control.id;
            EXPECT_EQ(place.top, control.rect.top) << control.id;
            EXPECT_EQ(place.right, control.rect.right) << control.id;
            EXPECT_EQ(place.bottom, control.rect.bottom) << control.id;
        }
        RECT client{};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, procedure.initial.clientSize.width);
        EXPECT_EQ(client.bottom, procedure.initial.clientSize.height);
        // The user unticks the box: the procedure sees it unticked, and what it
        // changes shows at once.
        SendMessageW(box, BM_CLICK, 0, 0);
        // The click was sent, not posted: SendMessageW returns after the box has told the dialog
        // and Command has run, so the label can be read right away.
        EXPECT_EQ(TextOf(label), L"unticked");
        EXPECT_FALSE(IsWindowEnabled(label));
        // The user picks the third entry.
        SendMessageW(list, CB_SETCURSEL, 2, 0);
        // CB_SETCURSEL changes the pick without notifying the parent, so the CBN_SELCHANGE a
        // user's choice would cause is sent by hand. The pick comes first because Command logs the
        // selection, here 2.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        PostMessageW(GetDlgItem(dialog, kDefault), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialogs.RunModal(SmallTemplate("Round trip"), procedure), 77);
    ASSERT_TRUE(watch.acted());
    // One entry each for the box, the list and the default button. Filling the controls from Init
    // must therefore not be reported as a command.
    ASSERT_EQ(procedure.seen.size(), 3u);
    EXPECT_EQ(procedure.seen[0].id, kBox);
    EXPECT_EQ(procedure.seen[0].event, ControlEvent::Clicked);
    EXPECT_FALSE(procedure.seen[0].checked);
    EXPECT_EQ(procedure.seen[1].id, kList);
    EXPECT_EQ(procedure.seen[1].event, ControlEvent::SelectionChanged);
    EXPECT_EQ(procedure.seen[1].selection, 2);
    EXPECT_EQ(procedure.seen[2].id, kDefault);
    EXPECT_FALSE(procedure.seen[2].checked);
    EXPECT_EQ(procedure.seen[2].selection, 2);
}

TEST(Win32Dialogs, AProcedureThatEndsInInitNeverShowsAndGivesItsCode) {
    Win32Dialogs dialogs;
    Recorder procedure;
    procedure.endInInit = 9;
    bool shown = false;
    DialogWatch watch(
        L"Ends at once",
        [&](HWND dialog) {
            shown = true;
            // Reached only if the dialog shows after all; cancelling it lets RunModal return, so
            // the test fails on its checks instead of hanging.
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        },
        1000);
    EXPECT_EQ(dialogs.RunModal(SmallTemplate("Ends at once"), procedure), 9);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(procedure.seen.empty());
}

TEST(Win32Dialogs, ATemplateTheSystemCannotTakeGivesMinusOne) {
    Win32Dialogs dialogs;
    Recorder procedure;
    DialogTemplate dialog = SmallTemplate("Never");
    // The rest of the template is as in the tests that succeed, so the zero point size alone is
    // what makes the system refuse it.
    dialog.fontPoints = 0;
    EXPECT_EQ(dialogs.RunModal(dialog, procedure), -1);
    EXPECT_EQ(procedure.initial.controls.size(), 0u) << "no Init for a dialog never made";
}

// Enter gives the default button's id, Esc and the close box the cancel id,
// as the keyboard sends them through the dialog's own loop.
TEST(Win32Dialogs, EnterEscapeAndTheCloseBox) {
    struct Case {
        const wchar_t* caption;
        UINT message;
        WPARAM key;
        int id;
        int code;
    };
    const Case cases[] = {
        {L"Enter", WM_KEYDOWN, VK_RETURN, kDefault, 77},
        {L"Escape", WM_KEYDOWN, VK_ESCAPE, kIdCancel, 2},
        {L"Close box", WM_CLOSE, 0, kIdCancel, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption, c.caption + wcslen(c.caption)));
        Win32Dialogs dialogs;
        Recorder procedure;
        DialogWatch watch(c.caption, [&](HWND dialog) {
            // Keys go to the focused check box, not to a button: the dialog's message loop turns
            // Enter into the default button's command and Esc into the cancel command. WM_CLOSE is
            // meant for the dialog window itself.
            HWND target = c.message == WM_CLOSE ? dialog : GetDlgItem(dialog, kBox);
            SetFocus(GetDlgItem(dialog, kBox));
            PostMessageW(target, c.message, c.key, 0);
        });
        const std::wstring caption(c.caption);
        EXPECT_EQ(
            dialogs.RunModal(SmallTemplate(std::string(caption.begin(), caption.end()).c_str()),
                             procedure),
            c.code);
        ASSERT_EQ(procedure.seen.size(), 1u);
        EXPECT_EQ(procedure.seen[0].id, c.id);
        EXPECT_EQ(procedure.seen[0].event, ControlEvent::Clicked);
    }
}

TEST(Win32Dialogs, AResizableDialogTellsItsNewSizeAndMovesWhatTheProcedureMoves) {
    Win32Dialogs dialogs;
    Recorder procedure;
    Rect labelBefore;
    Rect labelAfter;
    DialogWatch watch(L"Resizable", [&](HWND dialog) {
        labelBefore = test::PlaceOf(GetDlgItem(dialog, kLabel));
        RECT outer{};
        GetWindowRect(dialog, &outer);
        // The outer size grows by 50 x 30 while the frame keeps its thickness, so the client area
        // must grow by the same amounts. SWP_NOMOVE makes the two zeros before the size
        // meaningless.
        SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + 50,
                     outer.bottom - outer.top + 30, SWP_NOMOVE | SWP_NOZORDER);
        labelAfter = test::PlaceOf(GetDlgItem(dialog, kLabel));
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialogs.RunModal(SmallTemplate("Resizable", DialogFrame::Resizable), procedure), 2);
    // One call for one change of size: the size the dialog opens with is not reported through
    // Resized.
    ASSERT_EQ(procedure.sizes.size(), 1u);
    EXPECT_EQ(procedure.sizes[0].width, procedure.initial.clientSize.width + 50);
    EXPECT_EQ(procedure.sizes[0].height, procedure.initial.clientSize.height + 30);
    EXPECT_EQ(labelAfter.left, labelBefore.left);
    EXPECT_EQ(labelAfter.right, procedure.sizes[0].width - 4);
}

COLORREF TextColourOf(HWND dialog, HWND control) {
    HDC dc = CreateCompatibleDC(nullptr);
    // A colour the tests do not expect: if the dialog leaves the message unanswered, 1, 2, 3 comes
    // back and the comparison fails.
    SetTextColor(dc, RGB(1, 2, 3));
    SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(control));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

bool Underlined(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return handle != nullptr && GetObjectW(handle, sizeof(font), &font) != 0 && font.lfUnderline;
}

// The About dialog of the program: centred over its disabled owner, the icon in
// its icon control, the link blue, red and underlined under the pointer with a
// hand cursor, and a click on it opens the address and ends the dialog.
TEST(Win32Dialogs, TheAboutDialogRunsItsLinkAndEnds) {
    // Its middle across is (120 + 420) / 2 = 270, the number checked in the steps below, with 1
    // pixel allowed for halving an odd sum.
    test::TestOwnerWindow owner(Rect{120, 90, 420, 290});
    ASSERT_NE(owner.handle(), nullptr);
    Win32Dialogs dialogs(owner.handle());
    test::FakeShell shell;
    AboutDialog about(shell);
    const UiTexts texts;
    const DialogTemplate dialog = AboutDialogTemplate(texts);
    const Surface icon = ProgramIconLarge();
    DialogWatch watch(L"About", [&](HWND window) {
        EXPECT_FALSE(IsWindowEnabled(owner.handle()));
        Point centred;
        ASSERT_TRUE(CentredPositionOver(window, owner.handle(), &centred));
        const Rect place = test::PlaceOf(window);
        EXPECT_EQ(place.left, centred.x);
        EXPECT_EQ(place.top, centred.y);
        // The owner is shown: the dialog stands over its middle.
        EXPECT_NEAR((place.left + place.right) / 2, 270, 1);
        // The icon control is found by its place, as the sibling that follows the OK button, so
        // the order of the controls in the template matters here.
        HWND iconControl = GetWindow(GetDlgItem(window, kIdOk), GW_HWNDNEXT);
        EXPECT_NE(SendMessageW(iconControl, STM_GETICON, 0, 0), 0);
        EXPECT_EQ(test::PlaceOf(iconControl).right - test::PlaceOf(iconControl).left, icon.width);
        HWND link = GetDlgItem(window, kAboutLink);
        EXPECT_EQ(TextOf(link), std::wstring(kProjectAddress.begin(), kProjectAddress.end()));
        EXPECT_EQ(TextColourOf(window, link), RGB(0, 0, 224));
        EXPECT_FALSE(Underlined(link));
        // Sent straight to the control, so the real pointer need not be over it. The move and
        // leave messages are a pair: the first turns the link red and underlined, the second has
        // to undo both.
        SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(TextColourOf(window, link), RGB(224, 0, 0));
        EXPECT_TRUE(Underlined(link));
        SendMessageW(link, WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(TextColourOf(window, link), RGB(0, 0, 224));
        EXPECT_FALSE(Underlined(link));
        // Starts from the arrow, so the hand found afterwards comes from the dialog's answer to
        // WM_SETCURSOR.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(link),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
        test::PostClick(link);
    });
    // The link ends the dialog with its own id rather than the OK id, and the address is opened
    // exactly once.
    EXPECT_EQ(dialogs.RunModal(dialog, about), kAboutLink);
    ASSERT_TRUE(watch.acted());
    EXPECT_EQ(shell.opened, std::vector<std::string>{std::string(kProjectAddress)});
    EXPECT_TRUE(IsWindowEnabled(owner.handle()));
}

// The hotkey dialog: its rows follow the enable box as the user ticks it, and OK
// stores the key picked with the modifiers the entry had.
TEST(Win32Dialogs, TheHotkeyDialogEditsACopyOfTheSet) {
    HotkeySet set;
    set.enabled = 1;
    set.entries[0] = HotkeySetting{1, 6, 0x42};
    set.entries[1] = HotkeySetting{1, 6, 0x43};
    set.entries[2] = HotkeySetting{0, 6, 0x44};
    set.entries[3] = HotkeySetting{1, 6, 0x45};
    // The procedure stores its result in set when OK ends the dialog, so set has to outlive it and
    // is read after RunModal.
    HotkeyDialog procedure(set);
    Win32Dialogs dialogs;
    const UiTexts texts;
    // An index into KeyNameTable and also the list's entry, since the list shows the table in its
    // own order; the expected code is looked up with it.
    constexpr int kPicked = 7;
    DialogWatch watch(L"Hotkeys", [&](HWND dialog) {
        HWND enable = GetDlgItem(dialog, kHotkeysEnable);
        HWND thirdBox = GetDlgItem(dialog, kHotkeysFirstRowBox + 2);
        HWND thirdList = GetDlgItem(dialog, kHotkeysFirstRowList + 2);
        HWND secondList = GetDlgItem(dialog, kHotkeysFirstRowList + 1);
        EXPECT_EQ(SendMessageW(enable, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(thirdBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        // Two conditions decide on a key list: the enable box and the row's own box. The third
        // row's box is open to the user while its list is not, because that row is unticked.
        EXPECT_TRUE(IsWindowEnabled(thirdBox));
        EXPECT_FALSE(IsWindowEnabled(thirdList));
        EXPECT_TRUE(IsWindowEnabled(secondList));
        EXPECT_EQ(SendMessageW(secondList, CB_GETCOUNT, 0, 0),
                  static_cast<LRESULT>(KeyNameTable.size()));
        // Unticking the enable box greys the rows but keeps their ticks: after ticking it again
        // the second list is back and the third stays disabled.
        SendMessageW(enable, BM_CLICK, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(thirdBox));
        EXPECT_FALSE(IsWindowEnabled(secondList));
        SendMessageW(enable, BM_CLICK, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(thirdBox));
        EXPECT_TRUE(IsWindowEnabled(secondList));
        EXPECT_FALSE(IsWindowEnabled(thirdList));
        SendMessageW(thirdBox, BM_CLICK, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(thirdList));
        SendMessageW(secondList, CB_SETCURSEL, kPicked, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kHotkeysFirstRowList + 1, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(secondList));
        PostMessageW(GetDlgItem(dialog, kIdOk), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialogs.RunModal(HotkeyDialogTemplate(texts), procedure), kIdOk);
    ASSERT_TRUE(watch.acted());
    EXPECT_EQ(set.enabled, 1);
    EXPECT_EQ(set.entries[1], (HotkeySetting{1, 6, KeyNameTable[kPicked].code}));
    EXPECT_EQ(set.entries[2].enabled, 1);
    EXPECT_EQ(set.entries[0], (HotkeySetting{1, 6, 0x42}));
}

// The skin information dialog: a resizable dialog whose link and text box follow
// its size, with a white description box and the skin's icon in the caption.
TEST(Win32Dialogs, TheSkinInformationDialogFollowsItsSize) {
    test::FakeFileSystem files;
    test::FakeTextCodec codec;
    test::FakeShell shell;
    // The skin exists in the fakes alone: the description is looked up as the skin's folder plus
    // readme.txt, so this key has to match that path exactly.
    files.files["/skins/Blue/readme.txt"] = "First line\nSecond line";
    Skin skin;
    skin.folder = "/skins/Blue/";
    skin.information = {"Blue Gauge",
                        "Ostrel",
                        "https://example.org/skins/blue/index.html",
                        "readme.txt",
                        Surface(16, 16, 0xff112233),
                        Surface()};
    SkinInfoDialog procedure(&skin, SkinFolderTree{files, "/skins/"}, codec, shell);
    Win32Dialogs dialogs;
    const UiTexts texts;
    Rect link[2];
    Rect description[2];
    DialogWatch watch(L"Skin Information", [&](HWND dialog) {
        HWND linkControl = GetDlgItem(dialog, kSkinInfoHomePage);
        HWND box = GetDlgItem(dialog, kSkinInfoDescription);
        EXPECT_EQ(TextOf(GetDlgItem(dialog, kSkinInfoName)), L"Blue Gauge");
        // An edit control breaks lines at CR LF, so the file's bare line feed has to be turned
        // into the pair.
        EXPECT_EQ(TextOf(box), L"First line\r\nSecond line");
        EXPECT_EQ(BackgroundOf(dialog, box), RGB(255, 255, 255));
        EXPECT_EQ(GetWindowLongW(linkControl, GWL_STYLE) & SS_ELLIPSISMASK, SS_PATHELLIPSIS);
        EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);
        link[0] = test::PlaceOf(linkControl);
        description[0] = test::PlaceOf(box);
        RECT outer{};
        GetWindowRect(dialog, &outer);
        SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + 50,
                     outer.bottom - outer.top + 30, SWP_NOMOVE | SWP_NOZORDER);
        link[1] = test::PlaceOf(linkControl);
        description[1] = test::PlaceOf(box);
        test::PostClick(linkControl);
    });
    EXPECT_EQ(dialogs.RunModal(SkinInfoDialogTemplate(texts), procedure), kSkinInfoHomePage);
    ASSERT_TRUE(watch.acted());
    EXPECT_EQ(shell.opened, std::vector<std::string>{skin.information.url});
    // The 50 extra pixels of width go to both controls, the 30 of height to the description alone;
    // its top left corner stays.
    EXPECT_EQ(link[1].width(), link[0].width() + 50);
    EXPECT_EQ(link[1].height(), link[0].height());
    EXPECT_EQ(description[1].width(), description[0].width() + 50);
    EXPECT_EQ(description[1].height(), description[0].height() + 30);
    EXPECT_EQ(description[1].left, description[0].left);
    EXPECT_EQ(description[1].top, description[0].top);
}

}  // namespace
}  // namespace ostrel
