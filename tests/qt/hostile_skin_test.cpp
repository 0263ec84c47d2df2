// Skins made to hurt, as an archive from a stranger can carry them: one huge
// image under many names, a FIFO where a file should be, a link that leads out.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QStringList>
#include <filesystem>
#include <string>

#include "skinshot_process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

std::string SavePng(const test::TempDir& dir, const std::string& name, int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    const std::string path = dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
}

// The spellings of one name a skin can write without any link: "./" runs and
// trips through a subfolder and back.
std::string Spelling(int n) {
    std::string name;
    for (int i = 0; i < n % 10; ++i) name += "./";
    for (int i = 0; i < n / 10; ++i) name += (i % 2 ? "sub\\..\\" : "sub/../");
    return name + (n % 3 == 0 ? "BIG.png" : "big.png");
}

long PeakChildKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// 5000 x 5000 pixels take 100 MB decoded; named 60 ways they are decoded once.
TEST(HostileSkin, OneHugeImageUnderSixtyNamesIsDecodedOnce) {
    test::TempDir dir;
    SavePng(dir, "skin/Big/back.png", 40, Qt::black);
    SavePng(dir, "skin/Big/big.png", 5000, QColor(10, 200, 30));
    fs::create_directory(dir.file("skin/Big/sub"));
    std::string ini = "[Background]\nBitmap=back.png\n";
    for (int n = 0; n < 60; ++n) {
        ini += "[Picture" + std::to_string(n) + "]\nFunction=Picture\nBitmap=" + Spelling(n) +
               "\nXpos=" + std::to_string(n % 40) + "\nYpos=0\n";
    }
    const std::string iniPath = dir.write("skin/Big/skin.ini", ini);
    const test::SkinshotOutcome shot = test::RunSkinshot(
        {"--ticks", "1", QString::fromStdString(iniPath), QString::fromStdString(dir.file("o.png"))});
    ASSERT_EQ(shot.status, 0) << shot.err.toStdString();
    const QImage frame(QString::fromStdString(dir.file("o.png")));
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixelColor(20, 20), QColor(10, 200, 30));  // the pictures were drawn
    EXPECT_LT(PeakChildKilobytes(), 200 * 1024);

    const test::SkinshotOutcome check = test::RunSkinshot({"--check", QString::fromStdString(iniPath)});
    EXPECT_EQ(check.status, 0) << check.out.toStdString();
    EXPECT_FALSE(check.out.contains(": warning:")) << check.out.toStdString();
}

TEST(HostileSkin, ImagesPastTheBudgetAreNamedByCheckAndTheSkinStillLoads) {
    test::TempDir dir;
    SavePng(dir, "skin/Many/back.png", 40, Qt::black);
    std::string ini = "[Background]\nBitmap=back.png\n";
    // Three files of 100 MB decoded: the third would pass 256 MiB.
    for (int n = 0; n < 3; ++n) {
        const std::string name = "big" + std::to_string(n) + ".png";
        SavePng(dir, "skin/Many/" + name, 5000, QColor(0, 0, 50 * n));
        ini += "[Picture" + std::to_string(n) + "]\nFunction=Picture\nBitmap=" + name + "\n";
    }
    const std::string iniPath = dir.write("skin/Many/skin.ini", ini);
    const test::SkinshotOutcome check = test::RunSkinshot({"--check", QString::fromStdString(iniPath)});
    EXPECT_EQ(check.status, 0) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(QString::fromStdString(
        iniPath + ": warning: image big2.png left out (96 MiB): the skin's images together may "
                  "take at most 256 MiB\n")))
        << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("[Picture2] accepted")) << check.out.toStdString();
}

// A FIFO opened for reading waits for a writer: the skin's files never are.
TEST(HostileSkin, FifosAndLinksOutOfTheSkinAreMissingFiles) {
    test::TempDir dir;
    SavePng(dir, "outside/photo.png", 8, Qt::red);
    fs::create_directories(dir.file("skin/Trap"));
    ASSERT_EQ(::mkfifo(dir.file("skin/Trap/skin.ini").c_str(), 0600), 0);
    const test::SkinshotOutcome fifoIni =
        test::RunSkinshot({"--check", QString::fromStdString(dir.file("skin/Trap/skin.ini"))});
    EXPECT_EQ(fifoIni.status, 1) << fifoIni.err.toStdString();
    EXPECT_TRUE(fifoIni.err.contains("cannot read")) << fifoIni.err.toStdString();

    fs::create_directories(dir.file("skin/Odd"));
    ASSERT_EQ(::mkfifo(dir.file("skin/Odd/pipe.png").c_str(), 0600), 0);
    fs::create_symlink(dir.file("outside/photo.png"), dir.file("skin/Odd/photo.png"));
    for (const char* bitmap : {"pipe.png", "photo.png"}) {
        const std::string iniPath =
            dir.write("skin/Odd/skin.ini", std::string("[Background]\nBitmap=") + bitmap + "\n");
        const test::SkinshotOutcome check =
            test::RunSkinshot({"--check", QString::fromStdString(iniPath)});
        EXPECT_EQ(check.status, 1) << bitmap;
        EXPECT_TRUE(check.out.contains("[Background] rejected: Bitmap names no file of the skin"))
            << bitmap << "\n" << check.out.toStdString();
    }
}

}  // namespace
}  // namespace ostrel
