/*
 * Asks the skin's font cache for fonts through a fake provider that logs its requests, so a test
 * can tell a cached answer from a new one. An entry is found by face, size and the three style
 * values, and repeated requests must give back the same pointer. Other tests look at the size and
 * style bits passed to the provider, at faces it lacks and at emptying the cache.
 */
#include "skin/font_cache.h"

#include <gtest/gtest.h>

#include "fakes/fake_font_provider.h"
#include "skin/skin_caches.h"

namespace ostrel {
namespace {

class FontCacheTest : public testing::Test {
protected:
    FontCacheTest() { provider.installed = {"Arial", "ＭＳ Ｐゴシック"}; }
    const SkinFont* Get(const char* face, int size = 9, int bold = 0, int italic = 0,
                        int underline = 0) {
        return GetSkinFont(caches.fonts, provider, face, size, bold, italic, underline);
    }
    test::FakeFontProvider provider;
    SkinCaches caches;
};

TEST_F(FontCacheTest, SameFaceSizeAndStyleShareOneFont) {
    const SkinFont* first = Get("Arial", 9, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->font, nullptr);
    EXPECT_EQ(Get("Arial", 9, 1), first);
    // The second call was answered from the cache, so the provider was asked only once.
    EXPECT_EQ(provider.requests.size(), 1u);
}

// Faces compare case-sensitively; every other field splits entries too.
TEST_F(FontCacheTest, EachDifferenceIsItsOwnEntry) {
    const SkinFont* base = Get("Arial");
    for (const SkinFont* other : {Get("arial"), Get("Arial", 10), Get("Arial", 9, 1),
                                  Get("Arial", 9, 0, 1), Get("Arial", 9, 0, 0, 1)}) {
        EXPECT_NE(other, base);
    }
    // The base font and its five variants make six entries, each with a provider request of its
    // own.
    EXPECT_EQ(caches.fonts.entries.size(), 6u);
    EXPECT_EQ(provider.requests.size(), 6u);
}

// The expected size is size * 96 / dpi: 9 at 144 gives 6, and 9 at 120 gives 7.2.
struct EmCase {
    int dpi;
    int size;
    float em;
};

class FontCacheEmSize : public FontCacheTest, public testing::WithParamInterface<EmCase> {};

// A size means its pixels at 96 dots per inch whatever the screen's resolution.
TEST_P(FontCacheEmSize, ScalesBy96OverTheScreenDpi) {
    provider.dpi = GetParam().dpi;
    Get("Arial", GetParam().size);
    ASSERT_EQ(provider.requests.size(), 1u);
    EXPECT_FLOAT_EQ(provider.requests[0].emSizePoints, GetParam().em);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontCacheEmSize,
                         testing::Values(EmCase{96, 9, 9}, EmCase{144, 9, 6}, EmCase{120, 9, 7.2f},
                                         EmCase{192, 12, 6},
                                         // No readable resolution: 96 is assumed.
                                         EmCase{0, 9, 9}));

TEST_F(FontCacheTest, OnlyOneMeansOnInTheStyleBits) {
    const struct {
        // Bold adds 1, italic 2 and underline 4, so all three give 7. Values such as 2, -1 and 5
        // count as off.
        int bold, italic, underline, style;
    } cases[] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 4}, {1, 1, 1, 7}, {2, -1, 5, 0}};
    for (const auto& c : cases) {
        provider.requests.clear();
        // Clearing both the log and the cache guarantees one request per case, whatever earlier
        // cases stored.
        ReleaseSkinCaches(caches);
        Get("Arial", 9, c.bold, c.italic, c.underline);
        ASSERT_EQ(provider.requests.size(), 1u);
        EXPECT_EQ(provider.requests[0].style, c.style) << c.bold << c.italic << c.underline;
    }
}

TEST_F(FontCacheTest, AFaceNotInstalledIsCachedWithoutFont) {
    const SkinFont* missing = Get("No Such Face");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->font, nullptr);
    EXPECT_EQ(missing->status, FontStatus::FontFamilyNotFound);
    // A failed lookup is kept as well, so asking again returns the same entry without troubling
    // the provider.
    EXPECT_EQ(Get("No Such Face"), missing);
    EXPECT_EQ(provider.requests.size(), 1u);
    const SkinFont* japanese = Get("ＭＳ Ｐゴシック");
    EXPECT_EQ(japanese->status, FontStatus::Ok);
}

TEST_F(FontCacheTest, ReleaseEmptiesTheTable) {
    Get("Arial");
    Get("arial");
    ReleaseSkinCaches(caches);
    EXPECT_TRUE(caches.fonts.entries.empty());
    Get("Arial");
    // Two requests came before the release and one after; a surviving "Arial" would have left the
    // count at 2.
    EXPECT_EQ(provider.requests.size(), 3u);
}

}  // namespace
}  // namespace ostrel
