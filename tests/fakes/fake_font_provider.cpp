#include "fakes/fake_font_provider.h"

#include <algorithm>
#include <cctype>

namespace ostrel::test {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values other than
               // EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

FontCreation FakeFontProvider::CreateFont(const std::string& face, float emSizePoints, int style) {
    // Logged before any check, so failed requests appear too.
    requests.push_back(Request{face, emSizePoints, style});
    FontCreation result;
    const bool known = std::any_of(installed.begin(), installed.end(),
                                   [&](const std::string& f) { return SameIgnoringCase(f, face); });
    result.usedFace = face;
    if (!known) {
        const auto standIn =
            std::find_if(standIns.begin(), standIns.end(),
                         [&](const auto& pair) { return SameIgnoringCase(pair.first, face); });
        if (standIn != standIns.end()) {
            result.match = FontFaceMatch::Substitute;
            result.usedFace = standIn->second;
        } else if (!closest.empty() && !face.empty()) {
            result.match = FontFaceMatch::Closest;
            result.usedFace = closest;
        } else {
            result.status = FontStatus::FontFamilyNotFound;
            result.usedFace.clear();
            return result;
        }
    }
    // Written as a negation so that NaN is refused along with zero and negative sizes. usedFace
    // and match keep the choice made above, but no font is created.
    if (!(emSizePoints > 0)) {
        result.status = FontStatus::InvalidParameter;
        return result;
    }
    auto font = std::make_unique<FakeFont>();
    font->face = result.usedFace;
    font->emSizePoints = emSizePoints;
    font->style = style;
    font->charWidth = charWidth;
    result.font = std::move(font);
    result.status = FontStatus::Ok;
    return result;
}

}  // namespace ostrel::test
