// Every include in src/ points down the layer order of docs/architecture.md.
// The per-layer include roots already stop most upward includes at build time;
// this scan also catches headers that no unit of their own layer includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Each folder with the folders its files may include (besides their own).
const std::map<std::string, std::set<std::string>>& LayerOrder() {
    static const std::map<std::string, std::set<std::string>> order = [] {
        const std::vector<std::string> core = {"base",   "platform", "resources", "metrics",
                                               "skin",   "render",   "dialogs",   "shell"};
        std::map<std::string, std::set<std::string>> table;
        for (size_t i = 0; i < core.size(); ++i) {
            table[core[i]] = std::set<std::string>(core.begin(), core.begin() + i);
        }
        table["platform/linux"] = {"base", "platform"};
        table["platform/qt"] = {"base", "platform", "platform/linux"};
        table["platform/win32"] = {"base", "platform"};
        return table;
    }();
    return order;
}

// "skin/skin.h" lies in "skin", "platform/qt/qt_tray.h" in "platform/qt".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

TEST(LayerOrder, EveryIncludePointsDown) {
    const fs::path source = OSTREL_SOURCE_DIR;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::set<std::string> foldersSeen;
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(source).generic_string();
        const std::string folder = FolderOf(file);
        if (folder.empty()) continue;  // main.cpp wires every layer together
        const auto layer = LayerOrder().find(folder);
        if (layer == LayerOrder().end()) {
            faults.push_back(file + ": lies in no layer");
            continue;
        }
        foldersSeen.insert(folder);
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            if (!fs::exists(source / target)) continue;  // not one of ours
            const std::string to = FolderOf(target);
            if (to == folder || layer->second.count(to) != 0) continue;
            faults.push_back(file + ": includes \"" + target + "\" (" + folder +
                             " may not use " + (to.empty() ? "the source root" : to) + ")");
        }
    }
    std::string report;
    for (const std::string& fault : faults) report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
    // A scan that found nothing proves nothing: every core layer must have been read.
    for (const char* core : {"base", "platform", "resources", "metrics", "skin", "render",
                             "dialogs", "shell", "platform/linux"}) {
        EXPECT_EQ(foldersSeen.count(core), 1u) << core << " was not scanned under " << source;
    }
}

}  // namespace
}  // namespace ostrel
