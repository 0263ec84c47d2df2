/*
 * Runs the about dialog against a fake shell and a fake dialog runner. Each test stores a scripted
 * user in the runner before RunModal, which plays the script against the dialog's controls and
 * returns the closing control's id, or -1 if the script left the dialog open. The tests then
 * compare that result, the addresses the shell was asked to open and the look of the controls.
 */
#include "dialogs/about_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_dialogs.h"
#include "fakes/fake_shell.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"

namespace ostrel {
namespace {

using test::FakeDialogs;
using test::FakeDialogSession;
using test::FakeShell;

TEST(AboutDialog, OpensCentredWithTheLargeIconAndAPlainBlueLink) {
    FakeShell shell;
    FakeDialogs dialogs;
    dialogs.user = [](FakeDialogSession& s) { s.PressEnter(); };
    AboutDialog about(shell);
    dialogs.RunModal(AboutDialogTemplate(UiTexts()), about);
    const DialogState& state = dialogs.lastState;
    EXPECT_TRUE(state.centred);
    const Surface large = ProgramIconLarge();
    // Without this flag a dialog that has no icon at all would pass, since the loop would then
    // compare nothing.
    bool sawIcon = false;
    for (const ControlState& c : state.controls) {
        if (c.kind != ControlKind::Icon) continue;
        sawIcon = true;
        EXPECT_EQ(c.image.pixels, large.pixels);
    }
    EXPECT_TRUE(sawIcon);
    const ControlState* link = dialogs.lastState.Find(kAboutLink);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->handCursor);
    EXPECT_EQ(link->textColour, kLinkColour);
    EXPECT_FALSE(link->underline);
}

TEST(AboutDialog, ClosesOnOkEscAndTheLinkWhichAloneOpensItsAddress) {
    struct Case {
        const char* name;
        std::function<void(FakeDialogSession&)> user;
        int result;  // -1: still open
        std::vector<std::string> opened;
    } cases[] = {
        {"enter", [](FakeDialogSession& s) { s.PressEnter(); }, kIdOk, {}},
        {"ok button", [](FakeDialogSession& s) { s.Click(kIdOk); }, kIdOk, {}},
        {"escape", [](FakeDialogSession& s) { s.PressEscape(); }, kIdCancel, {}},
        {"link",
         [](FakeDialogSession& s) { s.Click(kAboutLink); },
         kAboutLink,
         {std::string(kProjectAddress)}},
        {"double click alone", [](FakeDialogSession& s) { s.DoubleClick(kAboutLink); }, -1, {}},
        {"hover only", [](FakeDialogSession& s) { s.PointerOver(kAboutLink, true); }, -1, {}},
        {"local file is shown, not opened",
         [](FakeDialogSession& s) {
             // The script replaces the link's text before clicking it. The click still closes the
             // dialog with the link's id, but the shell must not have been asked to open anything.
             s.control(kAboutLink).text = "file:///etc/passwd";
             s.Click(kAboutLink);
         },
         kAboutLink,
         {}},
    };
    for (const Case& c : cases) {
        // Fresh fakes for every case keep the opened list to what this one script caused.
        FakeShell shell;
        FakeDialogs dialogs;
        dialogs.user = c.user;
        AboutDialog about(shell);
        EXPECT_EQ(dialogs.RunModal(AboutDialogTemplate(UiTexts()), about), c.result) << c.name;
        EXPECT_EQ(shell.opened, c.opened) << c.name;
    }
}

TEST(AboutDialog, LinkTurnsRedAndUnderlinedUnderThePointerAndEachOpeningStartsPlain) {
    FakeShell shell;
    FakeDialogs dialogs;
    // One dialog object serves both runs below, so hover state left in it by the first run would
    // show up in the second.
    AboutDialog about(shell);
    std::vector<std::pair<int, bool>> seen;
    auto record = [&](FakeDialogSession& s) {
        const ControlState& link = s.control(kAboutLink);
        seen.emplace_back(link.textColour, link.underline);
    };
    dialogs.user = [&](FakeDialogSession& s) {
        record(s);
        s.PointerOver(kAboutLink, true);
        record(s);
        s.PointerOver(kAboutLink, false);
        record(s);
        s.PointerOver(kAboutLink, true);
        s.PressEscape();  // closes while hovered
    };
    dialogs.RunModal(AboutDialogTemplate(UiTexts()), about);
    dialogs.user = [&](FakeDialogSession& s) {
        record(s);
        s.PressEscape();
    };
    dialogs.RunModal(AboutDialogTemplate(UiTexts()), about);
    // Three records come from the first run (before, during and after hovering) and one from the
    // second. The last must be plain although the first run ended with the pointer on the link.
    const std::vector<std::pair<int, bool>> expected = {
        {kLinkColour, false}, {kLinkHoverColour, true}, {kLinkColour, false}, {kLinkColour, false}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace ostrel
