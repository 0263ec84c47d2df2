#pragma once
#include <string>
#include <string_view>

namespace ostrel {

class FileSystem;

// Where skins are installed. The program's own folder lies beside its
// executable and is read-only after a system install, so the skins a user adds
// live in the user's data folder; the menu lists them after the program's.
struct SkinFolders {
    std::string program;  // <exe folder>skin/
    std::string user;     // <data folder>/Ostrel Monitor/skin/; empty when there is none
};

// Both folders ending with '/'. A user folder whose path would not fit the
// path limit whole is left out rather than cut into some other folder's name.
SkinFolders SkinFoldersOf(std::string_view exeFolder, std::string_view userDataFolder);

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
