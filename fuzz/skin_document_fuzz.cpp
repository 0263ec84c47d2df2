// "skin.ini" files come from strangers: any bytes, in UTF-8 or Shift_JIS.
#include <cstdint>
#include <string>

#include "fakes/fake_file_system.h"
#include "fuzz_input.h"
#include "base/utf8_text.h"
#include "platform/linux/iconv_text_codec.h"
#include "skin/skin_document.h"
#include "skin/skin_text_limit.h"

using namespace ostrel;

namespace {

// Within the limit as the file's encoding counts it (a character takes at
// most four bytes), valid UTF-8, no NUL.
bool WellFormed(const std::string& text, SkinTextEncoding encoding, size_t limit) {
    return text.size() <= 4 * limit && SkinTextPrefix(text, encoding, limit) == text &&
           IsValidUtf8(text) && text.find('\0') == std::string::npos;
}

// Every section and key the document holds can be found again through the
// lookups the skin loaders use.
void CheckLookups(const SkinDocument& document) {
    for (size_t i = 0; i < document.sections.size(); ++i) {
        const SkinSection& section = document.sections[i];
        fuzz::Require(WellFormed(section.name, document.encoding, kSkinSectionNameLimit + 9));
        const int handle = static_cast<int>(i) + 1;
        for (const SkinEntry& entry : section.entries) {
            fuzz::Require(WellFormed(entry.key, document.encoding, kSkinTextLimit));
            fuzz::Require(WellFormed(entry.value, document.encoding, kSkinTextLimit));
            fuzz::Require(FindValue(document, handle, entry.key) != nullptr);
            GetInt(document, entry.key, handle, 0);
            GetColor(document, entry.key, handle, 0);
            GetBool(document, entry.key, handle);
            GetString(document, entry.key, handle, nullptr);
        }
        // Enumerating by the section's own name (without its number) finds it;
        // a few sections show it, and many same-named ones would only be slow.
        if (i >= 64) continue;
        const std::string word = section.name.substr(0, section.name.rfind('#'));
        int cursor = 0;
        bool found = false;
        while (!found && NextSection(document, word, cursor)) found = cursor == handle;
        fuzz::Require(found || word.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/skins/Fuzzed/skin.ini";
    test::FakeFileSystem files;
    files.files[path] = std::string(fuzz::AsText(data, size));
    IconvTextCodec codec;
    SkinDocument document;
    fuzz::Require(ReadSkinDocument(document, files, codec, path) == 1);
    CheckLookups(document);
    ReleaseSkinDocument(document);
    return 0;
}
