/*
 * Feeds small skin texts through the six section loaders and checks what they tell a
 * SkinDiagnostics sink. LoadAll is the common path: it puts the text into a SkinSections fixture,
 * points the loader context at the sink or at null, runs the loaders into one skin and returns how
 * many elements were kept. Two sinks record what they hear, one the rejections and the other the
 * files and font faces of kept sections. The tests then compare those records and the element
 * count with what the text should give, so a section has to be either kept or reported.
 */
#include "skin/skin_diagnostics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "skin/button_loader.h"
#include "skin/clock_loader.h"
#include "skin/font_cache.h"
#include "skin/graph_loader.h"
#include "skin/label_loader.h"
#include "skin/picture_loader.h"
#include "skin/scale_loader.h"
#include "support/skin_sections.h"

namespace ostrel {
namespace {

using Fault = SectionFault;

// Keeps the reports in the order they arrive, so a section reported twice shows up as a second
// entry instead of being merged away.
class Collected final : public SkinDiagnostics {
public:
    void SectionRejected(int handle, SectionFault fault) override {
        reports.emplace_back(handle, fault);
    }
    std::vector<std::pair<int, SectionFault>> reports;
};

// Sums the lists the six loaders fill, whatever the kind. A new kind of element has to be added
// here as well as to the loader list in LoadAll, or its sections would go uncounted.
size_t ElementCount(const Skin& skin) {
    return skin.labels.size() + skin.pictures.size() + skin.graphs.size() + skin.clocks.size() +
           skin.scales.size() + skin.buttons.size();
}

// Loads `text` with every loader, with or without a sink; the skin's element count.
size_t LoadAll(test::SkinSections& sections, std::string_view text, SkinDiagnostics* sink) {
    // The fault test calls LoadAll twice on the same fixture and expects 1 both times, so this
    // call has to leave an empty skin for the loaders to fill.
    sections.Use(text);
    sections.context.diagnostics = sink;
    // A loader returns 1 even when it rejects a section: a bad section is dropped and reported,
    // and the load as a whole still succeeds.
    for (auto load : {LoadLabels, LoadPictures, LoadGraphs, LoadClocks, LoadScales, LoadButtons}) {
        EXPECT_EQ(load(sections.context, sections.skin), 1);
    }
    return ElementCount(sections.skin);
}

// The section text must start with its header, because the fault test finds the rejected section
// by the line that header lands on.
struct FaultCase {
    const char* section;
    Fault fault;
};

// One section each, after an accepted one so that the rejected handle is not
// simply the first. "bar.png" exists.
const FaultCase kFaultCases[] = {
    {"[Graph]\nStyle=VerticalBar\nBitmap=bar.png\n", Fault::FunctionMissing},
    {"[Clock]\nStyle=CapFlat\nWidth=2\nLength=9\n", Fault::FunctionMissing},
    {"[Button]\nBitmap=bar.png\n", Fault::FunctionMissing},
    {"[Label]\nFunction=CpuUsag\n", Fault::FunctionUnknown},
    {"[Picture]\nFunction=Exit\nBitmap=bar.png\n", Fault::FunctionUnknown},
    {"[Graph]\nFunction=Date\nStyle=VerticalBar\nBitmap=bar.png\n", Fault::FunctionUnknown},
    {"[Clock]\nFunction=Date\nStyle=CapFlat\nWidth=2\nLength=9\n", Fault::FunctionUnknown},
    {"[Button]\nFunction=CpuUsage\n", Fault::FunctionUnknown},
    {"[Graph]\nFunction=CpuUsage\nBitmap=bar.png\n", Fault::StyleMissing},
    {"[Clock]\nFunction=Hour\nWidth=2\nLength=9\n", Fault::StyleMissing},
    {"[Scale]\nRadius=9\nSize=2\n", Fault::StyleMissing},
    {"[Label]\nFunction=CpuUsage\nStyle=Digits\n", Fault::StyleUnknown},
    {"[Graph]\nFunction=CpuUsage\nStyle=Bar\nBitmap=bar.png\n", Fault::StyleUnknown},
    {"[Clock]\nFunction=Hour\nStyle=Arrow\nWidth=2\nLength=9\n", Fault::StyleUnknown},
    {"[Scale]\nStyle=Dots\nRadius=9\nSize=2\n", Fault::StyleUnknown},
    {"[Label]\nFunction=UserName\nStyle=Bitmap\n", Fault::BitmapNeedsFont},
    {"[Label]\nFunction=CpuUsage\nCpu=257\n", Fault::CpuOutOfRange},
    {"[Picture]\nFunction=CpuDisable\nCpu=-1\nBitmap=bar.png\n", Fault::CpuOutOfRange},
    {"[Graph]\nFunction=NetworkUp\nStyle=VerticalLine\nRange=9\nInterface=21\n",
     Fault::InterfaceOutOfRange},
    {"[Label]\nFunction=IpAddr\nInterface=0\n", Fault::InterfaceOutOfRange},
    {"[Picture]\nFunction=DiskDisable\nDisk=27\nBitmap=bar.png\n", Fault::DiskOutOfRange},
    {"[Label]\nFunction=DiskFree\nDisk=0\n", Fault::DiskOutOfRange},
    {"[Label]\nFunction=CpuUsage\nStyle=Bitmap\nFormat={#}%\n", Fault::FormatNotOneToken},
    {"[Label]\nFunction=Date\nFormat=hh24:nn\n", Fault::FormatNotOneToken},
    {"[Graph]\nFunction=CpuUsage\nStyle=VerticalBar\nBitmap=none.png\n", Fault::BarBitmapMissing},
    {"[Graph]\nFunction=CpuUsage\nStyle=VerticalLine\nRange=9\nAlpha=0\n", Fault::AlphaNotPositive},
    {"[Clock]\nFunction=Hour\nStyle=CapFlat\nWidth=2\nLength=9\nAlpha=-5\n",
     Fault::AlphaNotPositive},
    {"[Scale]\nStyle=Line\nRadius=9\nSize=2\nAlpha=0\n", Fault::AlphaNotPositive},
    {"[Graph]\nFunction=CpuUsage\nStyle=HorizontalLine\n", Fault::RangeNotPositive},
    {"[Clock]\nFunction=Hour\nStyle=CapFlat\nLength=9\n", Fault::HandWidthNotPositive},
    {"[Clock]\nFunction=Hour\nStyle=CapFlat\nWidth=2\nLength=0\n", Fault::HandLengthNotPositive},
    {"[Scale]\nStyle=Circle\nPoints=24\nRadius=9\nSize=2\n", Fault::PointsNot12Or60},
    {"[Scale]\nStyle=Circle\nSize=2\n", Fault::RadiusNotPositive},
    {"[Scale]\nStyle=Square\nRadius=9\nSize=-1\n", Fault::MarkSizeNotPositive},
    {"[Button]\nFunction=SkinChange\nBitmap=bar.png\n", Fault::SkinChangeWithoutSkin},
};

constexpr const char* kAccepted = "[Label0]\nFunction=Text\nText=ok\n";

// The handle itself is not compared with a fixed number, since it depends on the sort order.
// "[Label]" and "[Graph]" sort before "[Label0]" and get handle 1, while "[Picture]" and "[Scale]"
// sort after it and get 2. The line of the header identifies the section in both cases.
TEST(SkinDiagnostics, EachRejectedSectionIsReportedOnceWithItsFault) {
    std::set<Fault> seen;
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.section);
        const std::string text = std::string(kAccepted) + c.section;
        test::SkinSections sections;
        sections.AddImage("bar.png", Surface(4, 10, 0xFF00FF00u));
        Collected sink;
        // One element is left, the accepted label, so the faulty section was dropped and did not
        // take its neighbour with it.
        ASSERT_EQ(LoadAll(sections, text, &sink), 1u);
        ASSERT_EQ(sink.reports.size(), 1u);
        const int handle = sink.reports[0].first;
        // Handles count from 1. A handle of 0 would wrap to a huge index in the next statement, so
        // the test stops here first.
        ASSERT_GE(handle, 1);
        EXPECT_EQ(sections.document.sections[static_cast<size_t>(handle) - 1].line, 4);
        EXPECT_EQ(sink.reports[0].second, c.fault);
        seen.insert(c.fault);
        // Without a sink the loaders take the same sections.
        EXPECT_EQ(LoadAll(sections, text, nullptr), 1u);
    }
    // Relies on the enum running from 0 without gaps and on SkinChangeWithoutSkin being its last
    // value. A fault added after it would escape both this count and the loop in
    // EveryFaultHasAKeyAndAText.
    EXPECT_EQ(seen.size(), static_cast<size_t>(Fault::SkinChangeWithoutSkin) + 1)
        << "every fault has a case";
}

// One section of each kind, some at the edge of what is allowed: Interface=20 passes where 21 is a
// fault above, and Points=60 where 24 is. A picture or button whose bitmap is missing is still
// kept, unlike a bar graph.
TEST(SkinDiagnostics, AcceptedSectionsAreNotReported) {
    const char* text =
        "[Label]\nFunction=Date\nFormat={hh24}:{nn}\n"
        "[Picture]\nFunction=CpuDisable\nCpu=Total\nBitmap=missing.png\n"
        "[Graph]\nFunction=NetworkUp\nStyle=VerticalLine\nRange=9\nInterface=20\n"
        "[Clock]\nFunction=Second\nStyle=Triangle\nWidth=3\nLength=40\n"
        "[Scale]\nStyle=Line\nPoints=60\nRadius=40\nSize=2\n"
        "[Button]\nFunction=SkinChange\nSkin=Other\nBitmap=missing.png\n";
    test::SkinSections sections;
    Collected sink;
    EXPECT_EQ(LoadAll(sections, text, &sink), 6u);
    EXPECT_TRUE(sink.reports.empty());
}

// What kept sections go without: each file a key names that does not load,
// whether it is there at all, and the face each text label is drawn in.
class Heard final : public SkinDiagnostics {
public:
    void SectionRejected(int, SectionFault) override {}
    // `found` separates a file that exists but cannot be loaded from one that is not there.
    void FileNotLoaded(int handle, std::string_view key, std::string_view name,
                       int found) override {
        files.push_back(std::to_string(handle) + " " + std::string(key) + "=" +
                        std::string(name) + (found ? " found" : " missing"));
    }
    void FontMade(int handle, std::string_view face, const SkinFont& font) override {
        faces.push_back(std::to_string(handle) + " " + std::string(face) + " -> " + font.usedFace +
                        " " + std::to_string(static_cast<int>(font.match)));
    }
    std::vector<std::string> files;
    std::vector<std::string> faces;
};

// All six sections are kept, including labels with no Function key, which would be a fault in a
// graph, clock or button.
TEST(SkinDiagnostics, KeptSectionsReportFilesThatDoNotLoadAndTheFacesUsed) {
    test::SkinSections sections;
    sections.AddImage("bar.png", Surface(4, 10, 0xFF00FF00u));
    // The file exists but its bytes are no image, which gives the "found" report. gone.png is
    // never added and gives "missing".
    sections.files.files["/skins/Blue/broken.png"] = "not an image";
    sections.fonts.installed = {"Arial"};
    sections.fonts.standIns = {{"Calibri", "Carlito"}};
    sections.fonts.closest = "DejaVu Sans";
    Heard sink;
    // Handles are positions in the sorted table: Label1, Label2, Label3, Picture1, Picture2, Picture3.
    EXPECT_EQ(LoadAll(sections,
                      "[Label1]\nFontName=Arial\n[Label2]\nFontName=Calibri\n"
                      "[Label3]\nFontName=Odd Face\n"
                      "[Picture1]\nBitmap=gone.png\n[Picture2]\nImage=broken.png\n"
                      "[Picture3]\nBitmap=bar.png\n",
                      &sink),
              6u);
    // Picture2 writes the key as Image, yet the report calls it Bitmap. Picture3 loads its bitmap
    // and so adds nothing.
    EXPECT_EQ(sink.files, (std::vector<std::string>{"4 Bitmap=gone.png missing",
                                                    "5 Bitmap=broken.png found"}));
    EXPECT_EQ(sink.faces, (std::vector<std::string>{"1 Arial -> Arial 0", "2 Calibri -> Carlito 1",
                                                    "3 Odd Face -> DejaVu Sans 2"}));
}

TEST(SkinDiagnostics, EveryFaultHasAKeyAndAText) {
    for (int f = 0; f <= static_cast<int>(Fault::SkinChangeWithoutSkin); ++f) {
        const auto fault = static_cast<Fault>(f);
        const std::string text(SectionFaultText(fault));
        const std::string key(SectionFaultKey(fault));
        // An empty key has to stop the test here, because searching for an empty string succeeds
        // in any text and the next check would then prove nothing.
        ASSERT_FALSE(key.empty()) << f;
        // The text names the key it is about, so a report reads on its own.
        EXPECT_NE(text.find(key), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace ostrel
