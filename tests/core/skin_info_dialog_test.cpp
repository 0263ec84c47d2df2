/*
 * Drives the skin information dialog through scripted user steps and checks what its controls hold
 * afterwards. Fixture keeps a sample skin and the fakes; Run builds a dialog on them, plays the
 * steps inside RunModal and returns its result. The final control state stays in
 * dialogs.lastState, which the tests compare with the skin or with a fresh state made from the
 * same template. Values that change back before the dialog closes have to be collected within the
 * script.
 */
#include "dialogs/skin_info_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_dialogs.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_text_codec.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

using test::FakeDialogs;
using test::FakeDialogSession;

const std::string kPlaceholder(kSkinInfoPlaceholder);

// Must equal the folder and Description set in Fixture joined together, or the dialog finds no
// description file.
const std::string kReadme = "/skins/Blue/readme.txt";

// Run may be called several times on one Fixture. Each call replaces the script, and lastState
// then describes the latest dialog only.
struct Fixture {
    test::FakeFileSystem files;
    test::FakeTextCodec codec;
    test::FakeShell shell;
    FakeDialogs dialogs;
    Skin skin;

    Fixture() {
        skin.folder = "/skins/Blue/";
        // The values go in by position: name, author, home page, description file, icon and the
        // VGA icon, which stays empty here.
        skin.information = {"Blue Gauge",
                            "Ostrel",
                            "https://example.org/skins/blue/index.html",
                            "readme.txt",
                            Surface(16, 16, 0xff112233),
                            Surface()};
    }
    // A null source opens the dialog without a skin. The scripts in these tests end with a key or
    // click that closes the dialog, and a closing click makes the result the id of the clicked
    // control.
    int Run(const Skin* source, std::function<void(FakeDialogSession&)> user) {
        dialogs.user = std::move(user);
        SkinInfoDialog dialog(source, SkinFolderTree{files, "/skins/"}, codec, shell);
        return dialogs.RunModal(SkinInfoDialogTemplate(UiTexts()), dialog);
    }
    // Valid only after a Run and for an id that the template contains, since the result of Find is
    // dereferenced unchecked.
    const ControlState& Control(int id) { return *dialogs.lastState.Find(id); }
};

TEST(SkinInfoDialog, ShowsTheSkinsTextsDescriptionAndIcon) {
    for (bool skinHasIcon : {true, false}) {
        Fixture f;
        f.files.files[kReadme] = "First line\r\nSecond line";
        // Without an icon of its own, the skin's window shows the program's small icon.
        if (!skinHasIcon) f.skin.information.icon = Surface();
        f.Run(&f.skin, [](FakeDialogSession& s) { s.PressEscape(); });
        const DialogState& state = f.dialogs.lastState;
        EXPECT_TRUE(state.centred);
        EXPECT_EQ(f.Control(kSkinInfoName).text, "Blue Gauge");
        EXPECT_EQ(f.Control(kSkinInfoAuthor).text, "Ostrel");
        const ControlState& link = f.Control(kSkinInfoHomePage);
        EXPECT_EQ(link.text, f.skin.information.url);
        EXPECT_EQ(link.elision, TextElision::Path);
        EXPECT_TRUE(link.handCursor);
        EXPECT_EQ(link.textColour, kLinkColour);
        EXPECT_EQ(f.Control(kSkinInfoDescription).text, "First line\nSecond line");
        EXPECT_EQ(f.Control(kSkinInfoDescription).backgroundColour, 0xFFFFFF);
        const Surface want = skinHasIcon ? f.skin.information.icon : ProgramIconSmall();
        EXPECT_EQ(state.windowIcon.pixels, want.pixels) << skinHasIcon;
    }
}

TEST(SkinInfoDialog, WithoutASkinKeepsItsPlaceholdersAndNoLinkBehaviour) {
    Fixture f;
    f.Run(nullptr, [](FakeDialogSession& s) {
        // The pointer never leaves the link in this script, so the plain colour and missing
        // underline checked below come from having no skin, not from the hover ending.
        s.PointerOver(kSkinInfoHomePage, true);
        s.Resize({600, 600});
        s.Click(kSkinInfoHomePage);
    });
    EXPECT_TRUE(f.dialogs.lastState.ended);  // the click still closes it
    EXPECT_FALSE(f.dialogs.lastState.centred);
    // The program's icon replaces a missing skin icon only when there is a skin; here the window
    // gets none.
    EXPECT_TRUE(f.dialogs.lastState.windowIcon.empty());
    for (int id : {kSkinInfoName, kSkinInfoAuthor, kSkinInfoHomePage}) {
        EXPECT_EQ(f.Control(id).text, kPlaceholder) << id;
    }
    EXPECT_EQ(f.Control(kSkinInfoDescription).text, "");
    const ControlState& link = f.Control(kSkinInfoHomePage);
    EXPECT_FALSE(link.handCursor);
    EXPECT_FALSE(link.underline);
    EXPECT_EQ(link.textColour, kLinkColour);
    // Gives the layout before any resizing, so the link's width can be shown to ignore the 600 by
    // 600 step.
    const DialogState fresh =
        MakeDialogState(SkinInfoDialogTemplate(UiTexts()), FakeDialogs::kUnits);
    EXPECT_EQ(link.rect.width(), fresh.Find(kSkinInfoHomePage)->rect.width());
    EXPECT_TRUE(f.shell.opened.empty());
}

TEST(SkinInfoDialog, ResizingWidensLinkAndTextBoxAndHeightensOnlyTheTextBox) {
    Fixture f;
    const DialogState fresh =
        MakeDialogState(SkinInfoDialogTemplate(UiTexts()), FakeDialogs::kUnits);
    struct Case {
        int dw, dh;
    } cases[] = {{50, 30}, {-20, -10}, {0, 0}};
    for (const Case& c : cases) {
        f.Run(&f.skin, [&](FakeDialogSession& s) {
            // The extra step before the real size catches widths that add up wrongly. For dw = 50
            // the link must end 50 wider than in the template, not 57, and for {0, 0} everything
            // must return to where it began.
            s.Resize({fresh.clientSize.width + 7, fresh.clientSize.height + 3});
            s.Resize({fresh.clientSize.width + c.dw, fresh.clientSize.height + c.dh});
            s.PressEscape();
        });
        // Controls are compared by index below, so a different count has to stop the test first.
        ASSERT_EQ(f.dialogs.lastState.controls.size(), fresh.controls.size());
        for (size_t i = 0; i < fresh.controls.size(); ++i) {
            const ControlState& before = fresh.controls[i];
            const ControlState& after = f.dialogs.lastState.controls[i];
            const bool link = before.id == kSkinInfoHomePage;
            const bool box = before.id == kSkinInfoDescription;
            EXPECT_EQ(after.rect.left, before.rect.left) << before.id;
            EXPECT_EQ(after.rect.top, before.rect.top) << before.id;
            // For {-20, -10} the link loses 20 in width and keeps its height, while the text box
            // loses 20 in width and 10 in height. The other controls keep their size.
            EXPECT_EQ(after.rect.width(), before.rect.width() + (link || box ? c.dw : 0))
                << before.id << " " << c.dw;
            EXPECT_EQ(after.rect.height(), before.rect.height() + (box ? c.dh : 0))
                << before.id << " " << c.dh;
        }
    }
}

TEST(SkinInfoDialog, TheLinkOpensTheFullAddressWebAndMailOnlyAndCloses) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/a/very/long/path/index.html", true},
        {"mailto:author@example.org", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.skin.information.url = c.url;
        // The result is the link's id for refused addresses too, because closing does not depend
        // on whether anything was opened.
        EXPECT_EQ(f.Run(&f.skin, [](FakeDialogSession& s) { s.Click(kSkinInfoHomePage); }),
                  kSkinInfoHomePage)
            << c.url;
        const std::vector<std::string> want =
            c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
        // Comparing the whole list also catches an address that is opened twice.
        EXPECT_EQ(f.shell.opened, want) << c.url;
        // Path elision may shorten what is drawn, but the control's text stays the complete
        // address.
        EXPECT_EQ(f.Control(kSkinInfoHomePage).text, c.url);
    }
}

TEST(SkinInfoDialog, ShowsTheDescriptionFileFoundInsideTheSkinTreeCutToItsLimit) {
    struct Case {
        const char* name;
        std::string description;  // the skin's Description value
        std::string file;         // empty: no file
        // Number of characters expected in the text box. The cut is not simply a maximum of 20000:
        // a file of exactly that size is shown whole, while one of 25000 bytes keeps 19999.
        size_t shown;
    } cases[] = {
        {"25000 bytes", "readme.txt", std::string(25000, 'x'), 19999},
        {"20000 bytes", "readme.txt", std::string(20000, 'x'), 20000},
        {"other case and separator", "..\\Blue\\README.TXT", std::string(5, 'x'), 5},
        {"missing", "readme.txt", "", 0},
        {"no Description", "", std::string(5, 'x'), 0},
        {"outside the skin folder", "../../etc/readme.txt", std::string(5, 'x'), 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.skin.information.description = c.description;
        if (!c.file.empty()) {
            f.files.files[kReadme] = c.file;
            // "../../etc/readme.txt" climbs from /skins/Blue/ to this very file. It exists, so the
            // empty text box in that row is due to the tree's limit. The row without a Description
            // has a readable file as well and still shows nothing.
            f.files.files["/etc/readme.txt"] = c.file;
        }
        f.Run(&f.skin, [](FakeDialogSession& s) { s.PressEnter(); });
        EXPECT_EQ(f.Control(kSkinInfoDescription).text, std::string(c.shown, 'x')) << c.name;
    }
}

TEST(SkinInfoDialog, LinkHoverFollowsThePointer) {
    Fixture f;
    std::vector<std::pair<int, bool>> seen;
    f.Run(&f.skin, [&](FakeDialogSession& s) {
        for (bool over : {true, false}) {
            s.PointerOver(kSkinInfoHomePage, over);
            // Copied while the dialog is open, because lastState would show only the second step,
            // when the pointer has already left.
            seen.emplace_back(s.control(kSkinInfoHomePage).textColour,
                              s.control(kSkinInfoHomePage).underline);
        }
        s.PressEscape();
    });
    const std::vector<std::pair<int, bool>> want = {{kLinkHoverColour, true}, {kLinkColour, false}};
    EXPECT_EQ(seen, want);
}

}  // namespace
}  // namespace ostrel
