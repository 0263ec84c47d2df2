// A SkinChange button's Skin key and the Skin setting it starts from: both are
// text from skins and settings files.
#include <cstdint>
#include <string>

#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "shell/skin_change_target.h"
#include "skin/skin_catalogue.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const std::string_view skin = fuzz::NextPiece(text);
    const std::string_view target = fuzz::NextPiece(text);
    const SkinFolders folders = SkinFoldersOf("/opt/ostrel/", "/home/u/.local/share");
    test::FakeFileSystem files;
    // The rest names skin files that exist, alternately in each skin folder.
    for (int n = 0; !text.empty() && n < 50; ++n) {
        const std::string& root = (n % 2 == 0) ? folders.program : folders.user;
        files.files[root + std::string(fuzz::NextPiece(text))] = "[Information]\n";
    }
    const std::string setting = SkinChangeTarget(files, folders, skin, target);
    fuzz::Require(setting.size() <= kSkinSettingMaxBytes);
    fuzz::Require(SkinChangeTarget(files, folders, skin, target) == setting);
    return 0;
}
