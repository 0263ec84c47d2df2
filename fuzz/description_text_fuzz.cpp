// A skin's description file, shown in the skin information dialog: any bytes
// in any encoding, cut at the dialog's limit.
#include <cstdint>
#include <string>

#include "base/utf8_text.h"
#include "dialogs/description_text.h"
#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "platform/linux/iconv_text_codec.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/skins/Fuzzed/readme.txt";
    test::FakeFileSystem files;
    files.files[path] = std::string(fuzz::AsText(data, size));
    std::string bytes;
    fuzz::Require(ReadTextFile(files, path, bytes) == 1);
    fuzz::Require(bytes.size() <= kDescriptionMaxBytes);
    IconvTextCodec codec;
    const std::string shown = DescriptionText(bytes, codec);
    fuzz::Require(IsValidUtf8(shown));
    fuzz::Require(shown.find('\0') == std::string::npos);
    return 0;
}
