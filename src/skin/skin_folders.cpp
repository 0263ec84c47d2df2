/*
 * Works out where skins may lie and finds skin files there. LocateSkinFolders starts from the pair
 * that SkinFoldersOf builds and replaces only the program's folder; FindSkinFile then tries each
 * root through FindSkinFileIn, which leaves the matching and the link checks to FindSkinIniInTree.
 * The roots must end with '/', because they serve as plain string prefixes.
 */
#include "skin/skin_folders.h"

#include "platform/file_system.h"
#include "skin/skin_file_path.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kSkinFolderName = "skin/";
constexpr std::string_view kUserSkinFolderName = "/Ostrel Monitor/skin/";
constexpr std::string_view kSharedSkinFolderName = "/ostrel-monitor/skin/";

}  // namespace

SkinFolders SkinFoldersOf(std::string_view exeFolder, std::string_view userDataFolder) {
    SkinFolders folders;
    folders.program = JoinPath(exeFolder, kSkinPathCapacity, kSkinFolderName);
    // The suffix has 21 bytes, so a data folder of 238 bytes still fits (259 < 260) and one of 239
    // is left out.
    if (!userDataFolder.empty() &&
        userDataFolder.size() + kUserSkinFolderName.size() < kSkinPathCapacity) {
        folders.user = std::string(userDataFolder).append(kUserSkinFolderName);
    }
    return folders;
}

SkinFolders LocateSkinFolders(const FileSystem& files, std::string_view exeFolder,
                              const std::vector<std::string>& sharedDataFolders,
                              std::string_view userDataFolder) {
    SkinFolders folders = SkinFoldersOf(exeFolder, userDataFolder);
    if (files.FolderExists(folders.program)) return folders;
    for (const std::string& shared : sharedDataFolders) {
        // A folder cut to the path limit would be some other folder.
        if (shared.empty() || shared.size() + kSharedSkinFolderName.size() >= kSkinPathCapacity) {
            // An empty entry would give "/ostrel-monitor/skin/" at the file system's root.
            continue;
        }
        std::string candidate = shared + std::string(kSharedSkinFolderName);
        if (files.FolderExists(candidate)) {
            folders.program = std::move(candidate);
            break;
        }
    }
    return folders;
}

const std::string& SkinFolderHolding(const SkinFolders& folders, std::string_view path) {
    // An empty user folder would match every path, so it is ruled out first.
    const bool user = !folders.user.empty() && path.substr(0, folders.user.size()) == folders.user;
    return user ? folders.user : folders.program;
}

std::string FindSkinFileIn(const FileSystem& files, const std::string& root,
                           std::string_view setting) {
    if (root.empty()) return {};
    // The setting is cut where a path of the limit's length would end.
    const std::string joined = JoinPath(root, kSkinPathCapacity, setting);
    // Without a name behind the root there is nothing to look up, and substr below would throw if
    // joined were shorter than root.
    if (joined.size() <= root.size()) return {};
    const SkinFolderTree tree{files, root};
    return FindSkinIniInTree(tree, std::string_view(joined).substr(root.size()));
}

int FindSkinFile(const FileSystem& files, const SkinFolders& folders, std::string_view setting,
                 FoundSkinFile& found) {
    for (const std::string* root : {&folders.program, &folders.user}) {
        std::string path = FindSkinFileIn(files, *root, setting);
        if (path.empty()) continue;
        found.path = std::move(path);
        found.root = *root;
        return 1;
    }
    return 0;
}

}  // namespace ostrel
