/*
 * Looks up registered surfaces by path, counting each attempt, failed ones included, and emptying
 * the output first so a failure leaves no old picture.
 */
#include "fakes/fake_image_decoder.h"

namespace ostrel::test {

int FakeImageDecoder::DecodeFile(const std::string& path, Surface& out) {
    ++decodeCount[path];
    out = Surface();
    const auto found = files.find(path);
    if (found == files.end() || found->second.empty()) return 0;
    out = found->second;
    return 1;
}

int FakeImageDecoder::DecodeIcon(const std::string& path, int size, Surface& out) {
    ++decodeCount[path];
    out = Surface();
    const auto found = icons.find(path);
    // Icons are not scaled: both sides must equal size.
    if (found == icons.end() || found->second.width != size || found->second.height != size) {
        return 0;
    }
    out = found->second;
    return 1;
}

}  // namespace ostrel::test
