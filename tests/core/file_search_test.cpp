/*
 * Exercises the file search over an in-memory file system, first the wildcard matcher alone and
 * then the folder walk that hands each match to a callback. The walk's depth limit is checked by
 * searching one chain of nested folders four times, each time one level deeper.
 */
#include "skin/file_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_file_system.h"

namespace ostrel::test {
namespace {

TEST(MatchesFilePattern, KnowsTheWildcards) {
    // Matching ignores case, and "*.*" also takes a name without a dot such as "Blue". "?" needs
    // exactly one character, so "s?in.*" refuses "sin.ini".
    const struct {
        const char* name;
        const char* pattern;
        int matches;
    } cases[] = {
        {"skin.ini", "*.ini", 1},   {"SKIN.INI", "*.ini", 1},   {".ini", "*.ini", 1},
        {"skin.ini.bak", "*.ini", 0}, {"skin.in", "*.ini", 0},  {"a.b.ini", "*.ini", 1},
        {"Blue", "*.*", 1},         {"a.b", "*.*", 1},          {"skin.ini", "s?in.*", 1},
        {"sin.ini", "s?in.*", 0},   {"night", "*ig*t", 1},      {"nigh", "*ig*t", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

TEST(SearchFiles, GoesNoDeeperThanAsked) {
    const std::vector<std::string> paths = {"/s/a.ini", "/s/1/b.ini", "/s/1/2/c.ini",
                                            "/s/1/2/3/d.ini"};
    FakeFileSystem files;
    for (const std::string& path : paths) files.files[path] = "";
    for (int depth = 0; depth <= 3; ++depth) {
        std::vector<std::string> seen;
        EXPECT_EQ(SearchFiles(files, "/s/", "*.ini",
                              [&seen](const std::string& folder, const std::string& name) {
                                  seen.push_back(folder + name);
                                  return 0;
                              },
                              depth),
                  0);
        // Depth 0 means the start folder alone, so depth 2 must report the first three paths.
        EXPECT_EQ(seen, std::vector<std::string>(paths.begin(), paths.begin() + depth + 1))
            << depth;
    }
}

}  // namespace
}  // namespace ostrel::test
