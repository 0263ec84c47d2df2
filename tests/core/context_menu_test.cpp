/*
 * Builds the context menu from fake settings, metric store, shell and skin files, flattens it into
 * one text line per entry and compares those lines with the expected menu. The fixture holds each
 * input as a member: a test changes some of them and then calls Make(), which gathers them afresh
 * and has `tables` filled beside the menu. A command number only makes sense with the tables of
 * the same build, so tests check `tables` before building again. One test enters through
 * BuildContextMenu instead, to cover the path from AppState to the menu shown at a point.
 */
#include "shell/context_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/fake_menus.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_text_codec.h"
#include "resources/message_catalogues.h"
#include "resources/string_table.h"
#include "shell/app_settings.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "support/fake_app_platform.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

using Lines = std::vector<std::string>;

// Has to agree with the "/opt/ostrel/" given to SkinFoldersOf in the fixture, or the skins added
// by the tests would lie where the menu does not look. The closing slash is needed because AddSkin
// appends its path directly.
const char* const kProgramSkins = "/opt/ostrel/skin/";

UiTexts Japanese() { return ChooseUiTexts({{"ja_JP.UTF-8"}}, BuiltInCatalogues()); }

// One line per entry, indented by depth: "text #id", "*" for a check mark,
// "~" for grey, "text >" for a submenu, "---" for a separator.
void Render(const Menu& menu, int depth, Lines& lines) {
    for (const MenuItem& item : menu.items) {
        // Two spaces for each level: an entry at depth 2, such as 登録 under オプション and スタートアップ,
        // starts with four.
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        if (item.kind == MenuItemKind::Separator) {
            line += "---";
        } else if (item.kind == MenuItemKind::Submenu) {
            line += item.text + " >";
        } else {
            line += item.text + " #" + std::to_string(item.commandId);
        }
        // The marks follow the text and number in a fixed order, check before grey, and apply to
        // submenus too: an empty interface list renders as "インターフェース(&I) > ~".
        if (item.checked) line += " *";
        if (item.greyed) line += " ~";
        lines.push_back(line);
        // The submenu's own line is already in the list, so children follow their parent and the
        // lines read from top to bottom like the open menu.
        if (item.kind == MenuItemKind::Submenu) Render(item.submenu, depth + 1, lines);
    }
}

Lines Render(const Menu& menu) {
    Lines lines;
    Render(menu, 0, lines);
    return lines;
}

// The submenu whose text begins with `text`, rendered.
Lines Submenu(const Menu& menu, const std::string& text) {
    for (const MenuItem& item : menu.items) {
        // A search limited to position 0 is a prefix test, so "スキン" finds "スキン(&S)" without its
        // mnemonic. The kind check keeps out "スキン情報", which begins the same way but is a command.
        if (item.kind == MenuItemKind::Submenu && item.text.rfind(text, 0) == 0) {
            // Rendering starts again at depth 0, so expected lists for a submenu carry no indent
            // for its direct entries.
            return Render(item.submenu);
        }
    }
    // A line naming the missing submenu makes the comparison fail readably and cannot be mistaken
    // for a submenu that exists but is empty.
    return {"(no submenu " + text + ")"};
}

class ContextMenuTest : public ::testing::Test {
protected:
    // Names the skin that most tests add, so its entry carries the check mark as long as
    // `skinLoaded` is not 0.
    ContextMenuTest() { settings.Skin = "Default/skin.ini"; }

    // `path` is relative to the program's skin folder, and SkinName is the text the menu shows for
    // the skin. A skin in the user's folder has to be written to `files` directly.
    void AddSkin(const std::string& path, const std::string& name) {
        files.files[kProgramSkins + path] = "[Information]\nSkinName=" + name + "\n";
    }
    void AddInterface(std::size_t slot, const char* mac, const char* description, int selected) {
        InterfaceSlot& s = store->interfaces[slot];
        s.present = 1;
        s.macText = mac;
        s.description = description;
        s.selected = selected;
    }
    void AddDrive(char letter, int selected) {
        // Drives are indexed by letter, 'C' being slot 2, the same index that `shell.driveNames`
        // uses. The letter must be a capital: 'c' would give 34.
        DriveSlot& d = store->drives[static_cast<std::size_t>(letter - 'A')];
        d.present = 1;
        d.selected = selected;
    }
    Menu Make() {
        // Filled by position, so the order of these members must follow the order of the fields in
        // ContextMenuSources.
        const ContextMenuSources sources{settings, skinLoaded, *store,  shell, startupLink,
                                         files,    codec,      folders, texts};
        return MakeContextMenu(sources, tables);
    }

    AppSettings settings;
    int32_t skinLoaded = 1;
    std::unique_ptr<MetricStore> store = FreshStore();
    FakeShell shell;
    // The path is set but the link is not in `shell.files`, so by default the startup submenu is
    // offered with 削除 checked.
    std::string startupLink = "/home/user/.config/autostart/Ostrel Monitor.desktop";
    FakeFileSystem files;
    FakeTextCodec codec;
    SkinFolders folders = SkinFoldersOf("/opt/ostrel/", "/home/user/.local/share");
    MenuTables tables;
    UiTexts texts = Japanese();  // the established menu, unless a test says otherwise
};

// The interface sits in slot 2 yet gets 20301, because numbers count the entries shown and not the
// slots.
TEST_F(ContextMenuTest, ShowsEveryEntryInItsPlace) {
    AddSkin("Default/skin.ini", "Default");
    AddInterface(2, "00:11:22:33:44:55", "eth0", 1);
    AddDrive('C', 1);
    shell.driveNames[2] = "System (C:)";
    const Lines lines = Render(Make());
    // Stops at the first transparency step. The list from 90% on is compared from the end of the
    // menu, so the steps in between are not spelled out here.
    const Lines top = {"スキン(&S) >",
                       "  Default #20101 *",
                       "スキン情報(&K)... #20201",
                       "---",
                       "インターフェース(&I) >",
                       "  eth0 #20301 *",
                       "最大速度クリア(&C) #20401",
                       "---",
                       "ドライブ(&D) >",
                       "  System (C:) #20501 *",
                       "---",
                       "表示(&V) >",
                       "  通常 #20601 *",
                       "  常に手前に表示 #20602",
                       "  常に背面に表示 #20603",
                       "  自動的に隠す #20604",
                       "  自動的に透明にする #20605",
                       "  壁紙にする #20606",
                       "  ---",
                       "  位置を固定 #20607",
                       "透明度(&L) >",
                       "  0% #20701 *"};
    // Stepping past the end of `lines` would be undefined, so a short menu ends the test here. The
    // check covers the second comparison too, since `bottom` has 16 lines and `top` 22.
    ASSERT_GE(lines.size(), top.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(top.size())), top);
    const Lines bottom = {"  90% #20716",
                          "サイズ(&Z) >",
                          "  画面に合わせる #21201 *",
                          "  100% #21202",
                          "  150% #21203",
                          "  200% #21204",
                          "最小化(&N) #20801",
                          "---",
                          "オプション(&O) >",
                          "  ホットキー(&H)... #20901",
                          "  スタートアップ(&U) >",
                          "    登録(&A) #21001",
                          "    削除(&D) #21002 *",
                          "---",
                          "バージョン情報(&A) #21101",
                          "終了(&X) #21102"};
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(bottom.size()), lines.end()), bottom);
    // The tables lead back from a number to its object: 20301 is the first interface number, so
    // its key is entry 0.
    EXPECT_EQ(tables.MenuInterfaceKeys, Lines{"00:11:22:33:44:55"});
    EXPECT_EQ(tables.MenuDriveLetters, "C");
}

TEST_F(ContextMenuTest, GreysWhatThereIsNothingFor) {
    // With no skin loaded the entry stays usable but loses its check, although `settings.Skin`
    // still names it, and the skin information command turns grey.
    skinLoaded = 0;
    AddSkin("Default/skin.ini", "Default");
    const Lines lines = Render(Make());
    const Lines expected = {
        "スキン(&S) >", "  Default #20101",         "スキン情報(&K)... #20201 ~",
        "---",          "インターフェース(&I) > ~", "最大速度クリア(&C) #20401 ~",
        "---",          "ドライブ(&D) > ~"};
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_TRUE(tables.MenuInterfaceKeys.empty());
    EXPECT_TRUE(tables.MenuDriveLetters.empty());

    // The next build finds no skins at all, and then the skin submenu itself is greyed rather than
    // left out.
    files.files.clear();
    EXPECT_EQ(Render(Make()).front(), "スキン(&S) > ~");
}

// A folder with one skin becomes a plain entry, one with several a submenu, at each depth: Set/A
// is an entry, Set/B a submenu. Loose files come first, and skins within a folder go by file name,
// so night.ini (Blue Night) precedes skin.ini (Blue Day). The user's folder follows the program's,
// which is why Mine comes after Set.
TEST_F(ContextMenuTest, NumbersSkinsInCatalogueOrderAcrossTheNesting) {
    AddSkin("lone.ini", "Lone");
    AddSkin("Blue/skin.ini", "Blue Day");
    AddSkin("Blue/night.ini", "Blue Night");
    AddSkin("Default/skin.ini", "Default");
    AddSkin("Set/A/skin.ini", "A");
    AddSkin("Set/B/one.ini", "B1");
    AddSkin("Set/B/two.ini", "B2");
    files.files["/home/user/.local/share/Ostrel Monitor/skin/Mine/skin.ini"] =
        "[Information]\nSkinName=Mine\n";
    // The setting may use backslashes and must still match the catalogue's "Set/B/two.ini". That
    // is entry 6 counted from 0, hence number 20101 + 6 = 20107.
    settings.Skin = "Set\\B\\two.ini";
    const Menu menu = Make();
    EXPECT_EQ(Submenu(menu, "スキン"),
              (Lines{"Lone #20101", "Blue >", "  Blue Night #20102", "  Blue Day #20103",
                     "Default #20104", "Set >", "  A #20105", "  B >", "    B1 #20106",
                     "    B2 #20107 *", "Mine #20108"}));
    EXPECT_EQ(tables.catalogue.entries,
              (Lines{"lone.ini", "Blue/night.ini", "Blue/skin.ini", "Default/skin.ini",
                     "Set/A/skin.ini", "Set/B/one.ini", "Set/B/two.ini", "Mine/skin.ini"}));
}

TEST_F(ContextMenuTest, RescansTheSkinFoldersEachTime) {
    AddSkin("Default/skin.ini", "Default");
    EXPECT_EQ(Submenu(Make(), "スキン"), (Lines{"Default #20101 *"}));
    AddSkin("Added/skin.ini", "Added");
    // Added sorts before Default and moves it from 20101 to 20102, so a number from an earlier
    // menu can mean another skin in the next.
    EXPECT_EQ(Submenu(Make(), "スキン"), (Lines{"Added #20101", "Default #20102 *"}));
}

TEST_F(ContextMenuTest, ChecksTheViewModeTheLockAndTheTransparency) {
    // The last two cases hold the limits: a WinLock of 2 does not check the lock entry, and a view
    // mode or transparency that the menu does not offer (0x10, 15) leaves its submenu without a
    // check.
    const struct {
        int32_t winView;
        int32_t winLock;
        int32_t layer;
        Lines checked;
    } cases[] = {
        {0, 0, 0, {"通常", "0%"}},
        {1, 1, 25, {"常に手前に表示", "位置を固定", "25%"}},
        {2, 0, 90, {"常に背面に表示", "90%"}},
        {5, 0, 50, {"自動的に隠す", "50%"}},
        {25, 0, 10, {"自動的に透明にする", "10%"}},
        {18, 2, 80, {"壁紙にする", "80%"}},
        {0x10, 0, 15, {}},
    };
    for (const auto& c : cases) {
        settings.WinView = c.winView;
        settings.WinLock = c.winLock;
        settings.Layer = c.layer;
        const Menu menu = Make();
        Lines checked;
        for (const char* text : {"表示", "透明度"}) {
            for (const std::string& line : Submenu(menu, text)) {
                // The size test comes first so that `size() - 2` cannot wrap around on a short
                // line. Cutting at " #" turns "0% #20701 *" into "0%".
                if (line.size() > 2 && line.substr(line.size() - 2) == " *") {
                    checked.push_back(line.substr(0, line.find(" #")));
                }
            }
        }
        EXPECT_EQ(checked, c.checked) << c.winView;
    }
}

TEST_F(ContextMenuTest, OffersRestoreWhileMinimised) {
    settings.WinMin = 1;
    const Lines lines = Render(Make());
    // Restore keeps the number of Minimise, 20801; only the text depends on WinMin.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "元のサイズに戻す(&R) #20801"), lines.end());
}

TEST_F(ContextMenuTest, OffersTheStartupEntryOnlyWithAnAutostartFolder) {
    // Once the link exists the check moves from 削除 to 登録. With an empty path, below, the whole
    // startup submenu disappears.
    shell.files.insert(startupLink);
    EXPECT_EQ(Submenu(Make(), "オプション"),
              (Lines{"ホットキー(&H)... #20901", "スタートアップ(&U) >", "  登録(&A) #21001 *",
                     "  削除(&D) #21002"}));
    startupLink.clear();
    EXPECT_EQ(Submenu(Make(), "オプション"), (Lines{"ホットキー(&H)... #20901"}));
}

TEST_F(ContextMenuTest, ListsPresentInterfacesAndDrivesInSlotOrder) {
    AddInterface(5, "aa:aa:aa:aa:aa:aa", "wlan0", 0);
    AddInterface(1, "bb:bb:bb:bb:bb:bb", "eth0", 1);
    store->interfaces[3].macText = "cc:cc:cc:cc:cc:cc";  // seen once, gone now
    AddDrive('D', 0);
    AddDrive('C', 1);
    shell.driveNames[2] = "System (C:)";
    const Menu menu = Make();
    // Slot 1 precedes slot 5 whatever the order of adding, and the numbers run on without a gap
    // for the empty slots between them.
    EXPECT_EQ(Submenu(menu, "インターフェース"), (Lines{"eth0 #20301 *", "wlan0 #20302"}));
    EXPECT_EQ(tables.MenuInterfaceKeys, (Lines{"bb:bb:bb:bb:bb:bb", "aa:aa:aa:aa:aa:aa"}));
    // A drive without a name from the shell falls back to its letter alone, "(D:)".
    EXPECT_EQ(Submenu(menu, "ドライブ"), (Lines{"System (C:) #20501 *", "(D:) #20502"}));
    EXPECT_EQ(tables.MenuDriveLetters, "CD");
}

// Names come from skins and from the system, not from the menu's own texts:
// an '&' in them is a character to show, not a mnemonic mark.
TEST_F(ContextMenuTest, ShowsAmpersandsInNamesAsWritten) {
    // Doubling applies to folder names as well as skin names, so the R&D submenu is covered along
    // with its entries.
    AddSkin("Net & Disk/skin.ini", "Net & Disk");
    AddSkin("R&D/One/skin.ini", "One & Only");
    AddSkin("R&D/Two/skin.ini", "Two");
    AddInterface(0, "aa:aa:aa:aa:aa:aa", "Intel&Co", 0);
    AddDrive('C', 0);
    shell.driveNames[2] = "Data & Backup (C:)";
    const Menu menu = Make();
    EXPECT_EQ(Submenu(menu, "スキン"),
              (Lines{"Net && Disk #20101", "R&&D >", "  One && Only #20102", "  Two #20103"}));
    EXPECT_EQ(Submenu(menu, "インターフェース"), (Lines{"Intel&&Co #20301"}));
    EXPECT_EQ(Submenu(menu, "ドライブ"), (Lines{"Data && Backup (C:) #20501"}));
}

TEST(BuildContextMenu, ShowsTheProgramsMenuWhereAskedAndKeepsItsTables) {
    FakeAppPlatform fakes;
    AppState state;
    state.texts = Japanese();
    state.paths.skinFolders = SkinFoldersOf(fakes.shell.exeFolder, fakes.shell.dataFolder);
    state.paths.StartupLinkPath = fakes.shell.autostartPath;
    AddSkin(fakes, {"Default", {200, 100}});
    // Slot 3 is drive D, which the table check below expects.
    state.store->drives[3].present = 1;
    EXPECT_EQ(BuildContextMenu(state, fakes.platform, Point{300, 200}), 1);
    ASSERT_EQ(fakes.menus.shown.size(), 1u);
    EXPECT_EQ(fakes.menus.shown[0].at.x, 300);
    EXPECT_EQ(fakes.menus.shown[0].at.y, 200);
    const Lines lines = Render(fakes.menus.shown[0].menu);
    // The test sets neither a chosen nor a loaded skin in `state`, so the entry is listed without
    // a check.
    EXPECT_EQ(lines[1], "  Default #20101");
    EXPECT_EQ(lines.back(), "終了(&X) #21102");
    EXPECT_EQ(state.menu.catalogue.entries, Lines{"Default/skin.ini"});
    EXPECT_EQ(state.menu.MenuDriveLetters, "D");
    // BuildContextMenu hands on the outcome of showing the menu, so a menu that could not be shown
    // gives 0.
    fakes.menus.showResult = 0;
    EXPECT_EQ(BuildContextMenu(state, fakes.platform, Point{0, 0}), 0);
}

TEST_F(ContextMenuTest, SpeaksEnglishOutsideAJapaneseLocale) {
    // Default-constructed texts are the English ones. The numbers match those of the Japanese
    // menu, because commands do not depend on the language.
    texts = UiTexts();
    AddSkin("Default/skin.ini", "Default");
    settings.WinMin = 1;
    const Lines lines = Render(Make());
    const Lines top = {"&Skin >",
                       "  Default #20101 *",
                       "S&kin Information... #20201",
                       "---",
                       "&Interfaces > ~",
                       "&Clear Maximum Speeds #20401 ~",
                       "---",
                       "&Drives > ~",
                       "---",
                       "&View >",
                       "  Normal #20601 *",
                       "  Always on Top #20602",
                       "  Always at the Bottom #20603",
                       "  Hide Automatically #20604",
                       "  Turn Transparent Automatically #20605",
                       "  Stay on the Wallpaper #20606",
                       "  ---",
                       "  Lock Position #20607",
                       "Transparency &Level >"};
    ASSERT_GE(lines.size(), top.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(top.size())), top);
    const Lines bottom = {"&Restore #20801",      "---",          "&Options >",
                          "  &Hotkeys... #20901", "  Start&up >", "    &Add #21001",
                          "    &Delete #21002 *", "---",          "&About #21101",
                          "E&xit #21102"};
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(bottom.size()), lines.end()), bottom);
}

// The letter after the '&' of a menu text, lower-cased; "&&" is a plain '&'.
std::string Mnemonic(const std::string& text) {
    // Comparing `i + 1` with the size keeps an empty text from wrapping around and ignores an '&'
    // at the very end, which has no letter after it.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') {
            return std::string(
                1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1]))));
        }
        // Skips the second '&' of a pair, which would otherwise be taken as the start of a
        // mnemonic: "R&&D" gives none.
        ++i;
    }
    return "";
}

// Fails naming the menu level where two entries share a mnemonic.
void ExpectUniqueMnemonics(const Menu& menu, const std::string& path, Lines extra = {}) {
    // `extra` counts at this level only; the recursive call passes none, since a mnemonic needs to
    // be unique just within its own menu.
    Lines letters = std::move(extra);
    for (const MenuItem& item : menu.items) {
        if (!Mnemonic(item.text).empty()) letters.push_back(Mnemonic(item.text));
        if (item.kind == MenuItemKind::Submenu)
            ExpectUniqueMnemonics(item.submenu, path + "/" + item.text);
    }
    // Sorting brings equal letters together, so one look at neighbours finds any duplicate.
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
        << "menu '" << path << "'";
}

TEST_F(ContextMenuTest, GivesEachEntryOfAMenuItsOwnMnemonicInEveryLanguage) {
    AddSkin("Default/skin.ini", "Default");
    AddInterface(0, "00:11:22:33:44:55", "eth0", 1);
    AddDrive('C', 1);
    // One skin, interface and drive are present so that those submenus have entries. WinMin stays
    // 0, so the menu shows Minimise and the letter of Restore is passed in separately.
    for (const UiTexts& language : {UiTexts(), Japanese()}) {
        texts = language;
        // Minimise and Restore take turns at one place: the one not shown
        // must not clash with the others either.
        const std::string restore = Mnemonic(LoadText(language, kTextRestore));
        ExpectUniqueMnemonics(Make(), std::string(language.Language()), {restore});
    }
}

}  // namespace
}  // namespace ostrel::test
