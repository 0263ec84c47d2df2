/*
 * Loads skin images through LoadSkinImage with a fake file system and a fake decoder, and checks
 * when a cached image is shared, refused or decoded again. A name is resolved inside the skin tree
 * first, and the resulting file is the cache key, so spelling, case and links do not create second
 * entries. The cache owns the surfaces and hands out pointers to them; ReleaseSkinCaches ends
 * their life and resets the byte count and the refusals.
 */
#include "skin/image_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "fakes/fake_image_decoder.h"
#include "platform/ui_texts.h"
#include "skin/skin_caches.h"

namespace ostrel {
namespace {

// The key has red in its lowest byte and blue in its third, whereas a pixel has them the other way
// round under an alpha byte. Magenta reads the same in both orders. A key of -1 means no keying.
constexpr int32_t kMagentaKey = 255 + 255 * 65536;
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kGreen = 0xFF00FF00u;
const char* const kFolder = "/skin/Blue/";

class ImageCacheTest : public testing::Test {
protected:
    // A file that exists for the file system and decodes to `image`.
    void AddImage(const std::string& path, const Surface& image) {
        // The bytes only make the file exist; the pixels come from the fake decoder, which looks
        // them up by path.
        files.files[path] = "image bytes";
        decoder.files[path] = image;
    }
    const Surface* Load(const char* name, int32_t key = -1, const char* mask = nullptr) {
        return LoadSkinImage(caches.images, tree, decoder, mask, kFolder, name, key);
    }
    // Magenta, green.
    static Surface Pair() {
        Surface s(2, 1);
        s.at(0, 0) = kMagenta;
        s.at(1, 0) = kGreen;
        return s;
    }

    test::FakeFileSystem files;
    test::FakeImageDecoder decoder;
    // Built from `files`, so it must be declared after it: members are initialised in the order of
    // their declaration.
    SkinFolderTree tree{files, "/skin/"};
    SkinCaches caches;
};

// A skin may spell one file many ways, or reach it through links: it is decoded
// once and takes its memory once.
TEST_F(ImageCacheTest, OneFileIsOneEntryHoweverItIsNamed) {
    AddImage("/skin/Blue/big.png", Pair());
    files.files["/skin/Blue/alias.png"] = "link";
    files.links["/skin/Blue/alias.png"] = "/skin/Blue/big.png";
    // Two of the spellings below pass through this folder on their way back to the image.
    files.folders.insert("/skin/Blue/sub");
    const Surface* first = Load("big.png");
    ASSERT_NE(first, nullptr);
    for (const char* name : {"./big.png", "././big.png", ".\\BIG.png", "sub/../big.png",
                             "sub\\..\\.\\big.png", "../Blue/big.png", "alias.png"}) {
        // Comparing pointers, not pixels, proves that the same cache entry was returned.
        EXPECT_EQ(Load(name), first) << name;
    }
    EXPECT_EQ(caches.images.entries.size(), 1u);
    // Two pixels of four bytes each, counted once for all the names.
    EXPECT_EQ(caches.images.decodedBytes, 8u);
    EXPECT_EQ(decoder.decodeCount["/skin/Blue/big.png"], 1);
}

TEST_F(ImageCacheTest, ALinkLeadingOutOfTheTreeIsAMissingFile) {
    AddImage("/home/u/photo.png", Pair());
    files.files["/skin/Blue/photo.png"] = "link";
    files.links["/skin/Blue/photo.png"] = "/home/u/photo.png";
    EXPECT_EQ(Load("photo.png"), nullptr);
    // The link is rejected before decoding, so the outside file is never handed to the decoder.
    EXPECT_TRUE(decoder.decodeCount.empty());
}

// Past the budget images are refused, once per file, and the skin goes on with
// the ones it has; a release gives the whole budget back.
TEST_F(ImageCacheTest, ImagesPastTheBudgetAreRefusedAndNamed) {
    constexpr std::size_t kMiB = 1024 * 1024;
    caches.images.budgetBytes = 3 * kMiB;
    // One image takes 2,096,704 bytes. Two would need 4,193,408, more than the budget of
    // 3,145,728, so the second is refused.
    const int side = 724;  // 724 * 724 * 4 bytes is just under 2 MiB
    for (const char* path : {"/skin/Blue/a.png", "/skin/Blue/c.png"}) {
        AddImage(path, Surface(side, side));
    }
    AddImage("/skin/Blue/small.png", Pair());
    EXPECT_NE(Load("a.png"), nullptr);
    EXPECT_EQ(Load("c.png"), nullptr);
    // The refusal is remembered for the file, not for the spelling: this second request must
    // neither decode again nor add a second warning.
    EXPECT_EQ(Load("./C.PNG"), nullptr);
    EXPECT_EQ(decoder.decodeCount["/skin/Blue/c.png"], 1);
    EXPECT_NE(Load("small.png"), nullptr);  // what still fits loads
    EXPECT_LE(caches.images.decodedBytes, caches.images.budgetBytes);
    ASSERT_EQ(caches.images.refused.size(), 1u);
    EXPECT_THAT(ImageBudgetWarnings(caches.images, "/skin/Blue/skin.ini", UiTexts()),
                testing::ElementsAre("/skin/Blue/skin.ini: warning: image c.png left out (2 MiB): "
                                     "the skin's images together may take at most 3 MiB"));

    ReleaseSkinCaches(caches);
    EXPECT_EQ(caches.images.decodedBytes, 0u);
    EXPECT_TRUE(caches.images.refused.empty());
    EXPECT_TRUE(ImageBudgetWarnings(caches.images, "x", UiTexts()).empty());
    // The image refused before now loads, because the release set the used bytes back to zero.
    EXPECT_NE(Load("c.png"), nullptr);
}

TEST_F(ImageCacheTest, OnePathIsOneEntryWhateverItsCase) {
    AddImage("/skin/Blue/a.png", Pair());
    const Surface* first = Load("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Load("A.PNG"), first);
    EXPECT_EQ(Load("a.png"), first);
    EXPECT_EQ(caches.images.entries.size(), 1u);
    EXPECT_EQ(decoder.decodeCount["/skin/Blue/a.png"], 1);
}

// The first load of a path decides how its image was prepared.
TEST_F(ImageCacheTest, FirstLoadDecidesTheKeying) {
    const struct {
        const char* name;
        int32_t firstKey, secondKey;
        uint32_t leftPixel;
    } cases[] = {
        {"background first", kMagentaKey, -1, 0x00000000u},
        {"picture first", -1, kMagentaKey, kMagenta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would get the image cached by the first, since both use the
        // same path.
        ReleaseSkinCaches(caches);
        AddImage("/skin/Blue/back.bmp", Pair());
        // With the magenta key first, the left pixel becomes fully transparent and stays so for
        // the later caller without a key. In the other order it stays magenta, even for the caller
        // that passes the key.
        const Surface* first = Load("back.bmp", c.firstKey);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Load("back.bmp", c.secondKey), first);
        EXPECT_EQ(first->at(0, 0), c.leftPixel);
        EXPECT_EQ(first->at(1, 0), kGreen);
    }
}

// One way of combining a mask name, which may be null or lead to no file, with a colour key.
struct MaskCase {
    const char* name;
    const char* mask;
    int32_t key;
    uint32_t left, right;  // the two pixels of the result
};

class ImageCacheMask : public ImageCacheTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(ImageCacheMask, GivesAlphaFromMaskOrKey) {
    const MaskCase& c = GetParam();
    // The mask's brightness serves as alpha: grey 0x80 for the left pixel, white 0xFF for the
    // right.
    Surface half(2, 1);
    half.at(0, 0) = 0xFF808080u;
    half.at(1, 0) = 0xFFFFFFFFu;
    AddImage("/skin/Blue/mask.bmp", half);
    Surface image = Pair();
    image.at(1, 0) = 0x80008000u;  // alpha of its own, premultiplied
    AddImage("/skin/Blue/back.bmp", image);
    const Surface* result = Load("back.bmp", c.key, c.mask);
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(result->at(0, 0), c.left) << c.name;
    EXPECT_EQ(result->at(1, 0), c.right) << c.name;
}

// With the mask, magenta at alpha 0x80 becomes 0x80800080, its colours scaled by that alpha. The
// right pixel becomes 0xFF008000: mask or key replaces the image's own alpha but keeps its stored
// green of 0x80. Without either, both pixels stay as decoded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageCacheMask,
    testing::Values(
        MaskCase{"mask ignores key", "mask.bmp", kMagentaKey, 0x80800080u, 0xFF008000u},
        MaskCase{"missing mask keys by colour", "none.bmp", kMagentaKey, 0x00000000u, 0xFF008000u},
        MaskCase{"missing mask and no key: as decoded", "none.bmp", -1, kMagenta, 0x80008000u},
        MaskCase{"neither: as decoded", nullptr, -1, kMagenta, 0x80008000u}));

TEST_F(ImageCacheTest, FailuresCacheNothingAndLaterCallsTryAgain) {
    EXPECT_EQ(Load("later.png"), nullptr);
    files.files["/skin/Blue/broken.png"] = "not an image";  // exists, does not decode
    EXPECT_EQ(Load("broken.png"), nullptr);
    EXPECT_TRUE(caches.images.entries.empty());
    // Unlike a budget refusal, a failed load is not remembered, so a file that appears later is
    // picked up. The count of 1 below shows that the first try never reached the decoder.
    AddImage("/skin/Blue/later.png", Pair());
    EXPECT_NE(Load("later.png"), nullptr);
    EXPECT_EQ(decoder.decodeCount["/skin/Blue/later.png"], 1);
    EXPECT_EQ(caches.images.entries.size(), 1u);
}

TEST_F(ImageCacheTest, MissingNamesLoadNothing) {
    AddImage("/skin/Blue/a.png", Pair());
    EXPECT_EQ(LoadSkinImage(caches.images, tree, decoder, nullptr, kFolder, nullptr, -1), nullptr);
    EXPECT_EQ(LoadSkinImage(caches.images, tree, decoder, nullptr, "", "a.png", -1), nullptr);
    EXPECT_EQ(Load(""), nullptr);
    // Two steps up from /skin/Blue/ leave the skin tree, so the name counts as missing.
    EXPECT_EQ(Load("..\\..\\a.png"), nullptr);
    EXPECT_TRUE(decoder.decodeCount.empty());
}

TEST_F(ImageCacheTest, NamesAreLookedUpIgnoringCaseInsideTheTree) {
    AddImage("/skin/Blue/Images/Strip.PNG", Pair());
    AddImage("/skin/Red/digits.bmp", Pair());
    EXPECT_NE(Load("images\\strip.png"), nullptr);
    // Leaving the skin's own folder is allowed as long as the path stays below /skin/.
    EXPECT_NE(Load("..\\Red\\DIGITS.bmp"), nullptr);
    EXPECT_EQ(caches.images.entries.size(), 2u);
}

TEST_F(ImageCacheTest, ReleaseEmptiesTheTable) {
    AddImage("/skin/Blue/a.png", Pair());
    AddImage("/skin/Blue/b.png", Pair());
    const Surface* shared = Load("a.png");
    EXPECT_EQ(Load("a.png"), shared);  // two pictures, one image
    Load("b.png");
    ASSERT_EQ(caches.images.entries.size(), 2u);
    ReleaseSkinCaches(caches);
    EXPECT_TRUE(caches.images.entries.empty());
    // Zero capacity means that the table's memory was given back too; a plain clear would normally
    // keep it.
    EXPECT_EQ(caches.images.entries.capacity(), 0u);
    // Loading again after a release decodes again.
    EXPECT_NE(Load("a.png"), nullptr);
    EXPECT_EQ(decoder.decodeCount["/skin/Blue/a.png"], 2);
}

}  // namespace
}  // namespace ostrel
