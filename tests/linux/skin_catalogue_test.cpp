/*
 * Builds small skin installations on disk and checks what the catalogue, the tree and the file
 * search make of them. Each case writes its files through Installed and passes the real file
 * system to the code under test. BuildSkinCatalogue gives a flat list of entries, relative to the
 * skin folder each was found in; where the tree matters, that catalogue goes on to BuildSkinTree
 * and Outline turns the result into comparable lines. The expected lists are in exact order,
 * because the order is part of what is checked.
 */
#include "skin/skin_catalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fake_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "skin/file_search.h"
#include "skin/skin_tree.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// The smallest skin text that carries a name. Cases that need an unnamed skin write an empty file
// or one without this key.
std::string Named(const std::string& name) { return "[Information]\nSkinName=" + name + "\n"; }

// A program folder and a user data folder made on disk for one case.
struct Installed {
    // Must stay declared before folders: members are initialised in declaration order, and the
    // constructor reads dir.path() to set folders.
    TempDir dir;
    SkinFolders folders;
    PosixFileSystem files;
    FakeTextCodec codec;

    // Works out both folder paths but writes no skin. The paths must agree with the prefixes used
    // in Program and User, or the files written there would lie outside the folders being
    // searched.
    Installed() : folders(SkinFoldersOf(dir.path() + "/program/", dir.path() + "/data")) {}
    void Program(const std::string& path, const std::string& content) {
        dir.write("program/skin/" + path, content);
    }
    void User(const std::string& path, const std::string& content) {
        dir.write("data/Ostrel Monitor/skin/" + path, content);
    }
    // Makes a folder without a skin in it, together with its parents; a folder that already exists
    // is no error.
    void Folder(const std::string& path) {
        std::filesystem::create_directories(dir.file("program/skin/" + path));
    }
};

// The tree as one line per node below the root, indented by depth; folders end
// in '/' and show their child count.
std::vector<std::string> Outline(const SkinTree& tree) {
    std::vector<std::string> lines;
    // The root keeps depth 0, so its direct children get depth 1 and no indent.
    std::vector<int> depth(tree.nodes.size(), 0);
    for (std::size_t i = 1; i < tree.nodes.size(); ++i) {
        const SkinTreeNode& node = tree.nodes[i];
        // Works only while a parent stands before its children in nodes, because the parent's
        // depth must already be filled in. The root is left out of the loop, as its parent of -1
        // is no index.
        depth[i] = depth[static_cast<std::size_t>(node.parent)] + 1;
        // Two spaces for each level below the first: the skin in Set/A has depth 3 and so four
        // spaces before its name.
        std::string line(static_cast<std::size_t>(depth[i] - 1) * 2, ' ');
        line += node.name;
        if (node.isFolder) line.append(1, '/').append(std::to_string(node.childCount));
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(SkinCatalogue, ListsAndArrangesTheInstalledSkins) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        Lines entries;
        Lines outline;
    } cases[] = {
        {"two skins in one folder, named",
         {{"Blue/skin.ini", Named("Day")}, {"Blue/night.ini", Named("Night")}},
         {"Blue/night.ini", "Blue/skin.ini"},
         {"Blue/2", "  Night", "  Day"}},
        {"two unnamed skins take their folder's name",
         {{"Blue/skin.ini", ""}, {"Blue/night.ini", "[Config]\n"}},
         {"Blue/night.ini", "Blue/skin.ini"},
         {"Blue/2", "  Blue", "  Blue"}},
        {"a lone unnamed skin in the skin folder",
         {{"lone.ini", ""}},
         {"lone.ini"},
         {"<none>"}},
        {"a set of two folders",
         {{"Set/A/skin.ini", Named("A")}, {"Set/B/skin.ini", Named("B")}},
         {"Set/A/skin.ini", "Set/B/skin.ini"},
         {"Set/2", "  A/1", "    A", "  B/1", "    B"}},
        {"three levels down is too deep",
         {{"X/Y/Z/skin.ini", Named("Deep")}, {"X/Y/skin.ini", Named("Y")}},
         {"X/Y/skin.ini"},
         {"X/1", "  Y/1", "    Y"}},
        {"a folder's own files first, then its folders, ignoring case",
         {{"b.ini", Named("b")},
          {"A/skin.ini", Named("A")},
          {"c/skin.ini", Named("c")},
          {"B/skin.ini", Named("B")},
          {"a.INI", Named("a")},
          {"readme.txt", "x"}},
         {"a.INI", "b.ini", "A/skin.ini", "B/skin.ini", "c/skin.ini"},
         {"a", "b", "A/1", "  A", "B/1", "  B", "c/1", "  c"}},
    };
    for (const auto& c : cases) {
        // A new installation for each case, so that no file of an earlier case turns up in a later
        // list.
        Installed installed;
        for (const auto& [path, content] : c.files) installed.Program(path, content);
        const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
        EXPECT_EQ(catalogue.entries, c.entries) << c.what;
        const SkinTree tree = BuildSkinTree(catalogue, installed.files, installed.codec);
        // The checks below index node 0, so an empty tree has to end the test here.
        ASSERT_FALSE(tree.nodes.empty());
        EXPECT_EQ(tree.nodes[0].name, "<root>");
        EXPECT_EQ(tree.nodes[0].parent, -1);
        EXPECT_EQ(Outline(tree), c.outline) << c.what;
    }
}

// Matching goes by name alone here: the folder Old.ini fits the search as a skin file would and
// becomes an entry, and it is still entered to find the skin inside. Its own entry comes first,
// since a folder's matches are listed before its subfolders are searched.
TEST(SkinCatalogue, AFolderNamedLikeASkinFileIsListedToo) {
    Installed installed;
    installed.Folder("Old.ini");
    installed.Program("Old.ini/skin.ini", Named("Old"));
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    EXPECT_EQ(catalogue.entries, (Lines{"Old.ini", "Old.ini/skin.ini"}));
}

// What a tar archive can carry into a skin folder: a FIFO named like a skin would
// make the menu wait for ever on its name, and a link out of the folder is no skin.
// A skin folder that is itself a link, as users make, is listed as any other.
TEST(SkinCatalogue, LeavesOutFifosAndLinksThatLeadOutOfTheSkin) {
    Installed installed;
    installed.Program("Good/skin.ini", Named("Good"));
    installed.Folder("Trap");
    // Asserted because without the FIFO the case would pass while checking nothing. Opening a FIFO
    // for reading blocks until something opens it for writing, so code that tried to read this one
    // would hang the test.
    ASSERT_EQ(::mkfifo(installed.dir.file("program/skin/Trap/skin.ini").c_str(), 0600), 0);
    // Both of these lie in the temporary folder but outside program/skin, so they can be reached
    // only through the links made below.
    installed.dir.write("outside/other.ini", Named("Outside"));
    installed.dir.write("kept/Mine/skin.ini", Named("Mine"));
    installed.Folder("Evil");
    // Here the skin file itself is the link, in a real folder, and it leads out of that folder. It
    // must not be listed, although its target is a readable skin.
    std::filesystem::create_symlink(installed.dir.file("outside/other.ini"),
                                    installed.dir.file("program/skin/Evil/skin.ini"));
    // Here the whole skin folder is the link. Its skin.ini is an ordinary file within the linked
    // folder, so it is kept and appears under the link's name.
    std::filesystem::create_directory_symlink(installed.dir.file("kept/Mine"),
                                              installed.dir.file("program/skin/Mine"));
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    EXPECT_EQ(catalogue.entries, (Lines{"Good/skin.ini", "Mine/skin.ini"}));
    const SkinTree tree = BuildSkinTree(catalogue, installed.files, installed.codec);
    // Trap and Evil get no node at all: a folder appears in the tree only through an entry inside
    // it.
    EXPECT_EQ(Outline(tree), (Lines{"Good/1", "  Good", "Mine/1", "  Mine"}));
}

// Of the 85 skins S00 to S84, the last five are dropped and no error is reported.
TEST(SkinCatalogue, KeepsTheFirstEightyInSearchOrder) {
    Installed installed;
    for (int i = 0; i < 85; ++i) {
        char name[32];
        // The number is padded to two digits so that name order equals number order; without it
        // S10 would sort before S2 and the last entry kept would be a different one.
        std::snprintf(name, sizeof name, "S%02d/skin.ini", i);
        installed.Program(name, "");
    }
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    // Has to hold before front() and back() are used, which are undefined on an empty vector.
    ASSERT_EQ(catalogue.entries.size(), 80u);
    EXPECT_EQ(catalogue.entries.front(), "S00/skin.ini");
    EXPECT_EQ(catalogue.entries.back(), "S79/skin.ini");
}

// A fresh installation in which no skin was written is no failure: the catalogue is empty and the
// tree still has its root, a folder with no children.
TEST(SkinCatalogue, MissingSkinFoldersGiveOnlyTheRoot) {
    Installed installed;
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    EXPECT_TRUE(catalogue.entries.empty());
    const SkinTree tree = BuildSkinTree(catalogue, installed.files, installed.codec);
    ASSERT_EQ(tree.nodes.size(), 1u);
    EXPECT_EQ(tree.nodes[0].isFolder, 1);
    EXPECT_EQ(tree.nodes[0].childCount, 0);
}

TEST(SkinCatalogue, ListsTheUsersSkinsAfterTheProgramsInGroupsOfTheirOwn) {
    Installed installed;
    installed.Program("Default/skin.ini", Named("Default"));
    installed.Program("Set/Blue/skin.ini", Named("Blue"));
    installed.User("Set/Red/skin.ini", Named("Red"));
    // Differs from the program's Default/skin.ini only in case, which counts as the same skin, so
    // the program's entry stays and this one is left out.
    installed.User("default/SKIN.ini", Named("Shadowed"));
    installed.User("mine.ini", Named("Mine"));
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    EXPECT_EQ(catalogue.entries,
              (Lines{"Default/skin.ini", "Set/Blue/skin.ini", "mine.ini", "Set/Red/skin.ini"}));
    // The boundary between the two sources: entries 0 and 1 belong to the program's folder and
    // those from 2 on to the user's. CatalogueEntryPath needs it to choose the folder to put
    // before a relative entry.
    EXPECT_EQ(catalogue.programCount, 2u);
    EXPECT_EQ(CatalogueEntryPath(catalogue, 2), installed.folders.user + "mine.ini");
    EXPECT_EQ(CatalogueEntryPath(catalogue, 0), installed.folders.program + "Default/skin.ini");
    const SkinTree tree = BuildSkinTree(catalogue, installed.files, installed.codec);
    // Set appears twice because a user's folder is not merged with a program folder of the same
    // name. Mine carries no count, as it is a skin lying directly in the user's skin folder.
    EXPECT_EQ(Outline(tree), (Lines{"Default/1", "  Default", "Set/1", "  Blue/1", "    Blue",
                                    "Mine", "Set/1", "  Red/1", "    Red"}));
}

// Default exists in both places and must come from the program's folder; Night exists only in the
// user's. The setting may use backslashes and another case, so night\SKIN.INI still finds
// Night/skin.ini.
TEST(SkinCatalogue, TheProgramsSkinFolderIsAskedFirst) {
    Installed installed;
    installed.Program("Default/skin.ini", "");
    installed.User("Default/skin.ini", "");
    installed.User("Night/skin.ini", "");
    const struct {
        const char* setting;
        std::string root;  // empty: not found
    } cases[] = {
        {"Default/skin.ini", installed.folders.program},
        {"Night/skin.ini", installed.folders.user},
        {"night\\SKIN.INI", installed.folders.user},
        {"Missing/skin.ini", ""},
        {"../program/skin/Default/skin.ini", ""},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that a root left from an earlier hit cannot pass for a
        // result.
        FoundSkinFile found;
        EXPECT_EQ(FindSkinFile(installed.files, installed.folders, c.setting, found),
                  c.root.empty() ? 0 : 1)
            << c.setting;
        EXPECT_EQ(found.root, c.root) << c.setting;
        if (!c.root.empty()) {
            // rfind with position 0 can match only at the start, so this asks whether the path
            // begins with the root.
            EXPECT_EQ(found.path.rfind(c.root, 0), 0u) << found.path;
        }
    }
}

// The visitor's result steers the search: 0 goes on, and any other value ends it and becomes the
// result of SearchFiles. a.ini gives 0 and B/b.ini gives 7, so C/c.ini is never visited.
TEST(SearchFiles, StopsAtTheFirstNonZeroVisit) {
    Installed installed;
    installed.Program("a.ini", "");
    installed.Program("B/b.ini", "");
    installed.Program("C/c.ini", "");
    std::vector<std::string> seen;
    const int result = SearchFiles(
        installed.files, installed.folders.program, "*.ini",
        [&seen](const std::string& folder, const std::string& name) {
            // The folder is handed over with its trailing separator, so joining the two gives the
            // full path.
            seen.push_back(folder + name);
            return name == "b.ini" ? 7 : 0;
        },
        2);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(seen, (Lines{installed.folders.program + "a.ini",
                           installed.folders.program + "B/b.ini"}));
}

TEST(SearchFiles, SkipsFoldersWhoseSearchPathIsTooLong) {
    Installed installed;
    // Each name stays below the 255 bytes that Linux file systems commonly allow for one name, so
    // the folders can be created; together they add 301 characters to the path. The skin is only
    // two folders down, so its absence comes from the length and not from the depth limit.
    const std::string deep = std::string(150, 'd') + "/" + std::string(150, 'e');
    installed.Program(deep + "/skin.ini", "");
    installed.Program("Near/skin.ini", "");
    const SkinCatalogue catalogue = BuildSkinCatalogue(installed.files, installed.folders);
    EXPECT_EQ(catalogue.entries, (Lines{"Near/skin.ini"}));
}

}  // namespace
}  // namespace ostrel::test
