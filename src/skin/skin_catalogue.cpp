#include "skin/skin_catalogue.h"

#include "platform/file_system.h"
#include "skin/file_search.h"

namespace ostrel {
namespace {

constexpr std::string_view kSkinFilePattern = "*.ini";

void SearchSkinFolder(SkinCatalogue& catalogue, const FileSystem& files, const std::string& root,
                      bool userFolder) {
    if (root.empty()) return;
    CatalogueSearch search{catalogue, files, root, userFolder};
    SearchFiles(
        files, root, kSkinFilePattern,
        [&search](const std::string& folder, const std::string& name) {
            return AddCatalogueEntry(search, folder, name);
        },
        kSkinSearchDepth);
}

}  // namespace

SkinCatalogue BuildSkinCatalogue(const FileSystem& files, const SkinFolders& folders) {
    SkinCatalogue catalogue;
    catalogue.folders = folders;
    SearchSkinFolder(catalogue, files, folders.program, false);
    catalogue.programCount = catalogue.entries.size();
    SearchSkinFolder(catalogue, files, folders.user, true);
    return catalogue;
}

int AddCatalogueEntry(CatalogueSearch& search, const std::string& folder, const std::string& name) {
    SkinCatalogue& catalogue = search.catalogue;
    if (static_cast<int>(catalogue.entries.size()) >= catalogue.limit) return 0;
    if (folder.compare(0, search.root.size(), search.root) != 0) return 0;
    std::string entry = folder.substr(search.root.size()) + name;
    if (entry.size() > kSkinSettingMaxBytes) return 0;
    // A FIFO, device or socket named like a skin, or a link that leads out of the
    // skin's folder, is no skin: choosing it could only fail, and reading its name
    // for the menu must never wait on it. Folders stay listed as they always were.
    const std::string path = folder + name;
    if (!search.files.FolderExists(path) &&
        FindSkinFileIn(search.files, search.root, entry) != path) {
        return 0;
    }
    if (search.userFolder &&
        !FindSkinFileIn(search.files, catalogue.folders.program, entry).empty()) {
        return 0;
    }
    catalogue.entries.push_back(std::move(entry));
    return 0;
}

std::string CatalogueEntryPath(const SkinCatalogue& catalogue, std::size_t n) {
    if (n >= catalogue.entries.size()) return {};
    const std::string& root =
        n < catalogue.programCount ? catalogue.folders.program : catalogue.folders.user;
    return root + catalogue.entries[n];
}

}  // namespace ostrel
