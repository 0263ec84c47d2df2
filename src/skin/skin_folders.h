#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class FileSystem;

// Where skins are installed. The program's own folder is read-only after a
// system install, so the skins a user adds live in the user's data folder; the
// menu lists them after the program's.
struct SkinFolders {
    std::string program;  // <exe folder>skin/, or <shared data folder>/ostrel-monitor/skin/
    std::string user;     // <data folder>/Ostrel Monitor/skin/; empty when there is none
};

// Both folders ending with '/', the program's beside the executable. A user
// folder whose path would not fit the path limit whole is left out rather than
// cut into some other folder's name.
SkinFolders SkinFoldersOf(std::string_view exeFolder, std::string_view userDataFolder);

// The same with the program's folder looked for where it is: beside the
// executable when the program runs from its build tree, else below the first
// shared data folder that holds "ostrel-monitor/skin/" (a system install keeps
// read-only data apart from its commands). When none holds it, the folder
// beside the executable stands, so the missing skins are reported as before.
SkinFolders LocateSkinFolders(const FileSystem& files, std::string_view exeFolder,
                              const std::vector<std::string>& sharedDataFolders,
                              std::string_view userDataFolder);

// A skin file and the skin folder it lies in; the files the skin names are
// looked up inside that folder.
struct FoundSkinFile {
    std::string path;
    std::string root;
};

// The existing skin file that a Skin setting names, relative to whichever skin
// folder holds it; the program's folder is asked first, so its default skin
// cannot be shadowed. 1 with `found` set, or 0.
int FindSkinFile(const FileSystem& files, const SkinFolders& folders, std::string_view setting,
                 FoundSkinFile& found);

// The skin folder that `path` lies in: the user's when it lies there, else
// the program's.
const std::string& SkinFolderHolding(const SkinFolders& folders, std::string_view path);

// The same lookup inside one skin folder; empty when it holds no such file.
std::string FindSkinFileIn(const FileSystem& files, const std::string& root,
                           std::string_view setting);

}  // namespace ostrel
