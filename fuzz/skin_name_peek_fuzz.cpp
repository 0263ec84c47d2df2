// The skin catalogue reads only the name of every skin it finds, from files
// that may hold anything.
#include <cstdint>
#include <string>

#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "base/utf8_text.h"
#include "platform/linux/iconv_text_codec.h"
#include "skin/skin_document.h"
#include "skin/skin_name_peek.h"
#include "skin/skin_text_limit.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/skins/Fuzzed/skin.ini";
    test::FakeFileSystem files;
    files.files[path] = std::string(fuzz::AsText(data, size));
    IconvTextCodec codec;
    std::string name = "unchanged";
    if (PeekSkinName(files, codec, path, name) == 1) {
        // At most the limit in characters, whichever encoding the file was read in.
        fuzz::Require(SkinTextPrefix(name, SkinTextEncoding::Utf8, kSkinTextLimit) == name &&
                      IsValidUtf8(name));
        fuzz::Require(name.find('\0') == std::string::npos);
    } else {
        fuzz::Require(name == "unchanged");
    }
    return 0;
}
