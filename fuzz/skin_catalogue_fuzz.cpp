// The skin folders as an archive from anywhere may fill them: any names, any
// depth, any content; the menu lists and names what it finds.
#include <cstdint>
#include <string>

#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "platform/linux/iconv_text_codec.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_tree.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const SkinFolders folders = SkinFoldersOf("/opt/ostrel/", "/home/u/.local/share");
    test::FakeFileSystem files;
    // Pairs of pieces: a path below one of the two skin folders, then its content.
    for (int n = 0; !text.empty() && n < 200; ++n) {
        const std::string_view name = fuzz::NextPiece(text);
        const std::string_view content = fuzz::NextPiece(text);
        const std::string& root = (n % 2 == 0) ? folders.program : folders.user;
        files.files[root + std::string(name)] = std::string(content);
    }
    const SkinCatalogue catalogue = BuildSkinCatalogue(files, folders);
    fuzz::Require(catalogue.entries.size() <= static_cast<size_t>(catalogue.limit));
    fuzz::Require(catalogue.programCount <= catalogue.entries.size());
    for (size_t n = 0; n < catalogue.entries.size(); ++n) {
        fuzz::Require(catalogue.entries[n].size() <= kSkinSettingMaxBytes);
        fuzz::Require(!CatalogueEntryPath(catalogue, n).empty());
    }

    IconvTextCodec codec;
    const SkinTree tree = BuildSkinTree(catalogue, files, codec);
    fuzz::Require(!tree.nodes.empty() && tree.nodes[0].parent == -1 && tree.nodes[0].isFolder);
    size_t skins = 0;
    std::vector<int> children(tree.nodes.size(), 0);
    for (size_t i = 1; i < tree.nodes.size(); ++i) {
        const SkinTreeNode& node = tree.nodes[i];
        // Depth first: a node's parent is a folder that comes before it.
        fuzz::Require(node.parent >= 0 && static_cast<size_t>(node.parent) < i);
        fuzz::Require(tree.nodes[static_cast<size_t>(node.parent)].isFolder == 1);
        ++children[static_cast<size_t>(node.parent)];
        if (!node.isFolder) ++skins;
    }
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        fuzz::Require(children[i] == tree.nodes[i].childCount);
    }
    fuzz::Require(skins == catalogue.entries.size());
    return 0;
}
