// The skins in skin/ as a user gets them: the skin check accepts every one of
// their sections, and each draws its golden frame from the fixed values. The
// golden frames are the README's gallery, so the gallery shows what ships.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <vector>

#include "frame_comparison.h"
#include "skinshot_process.h"
#include "support/smoothed_sections.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

// Text and lines can move by a little with the font and rasteriser versions.
constexpr int kTolerance = 40;
// How far around a smoothed pixel a slightly wider glyph or line may reach.
constexpr int kSmoothedReach = 2;

struct ShippedSkin {
    QString folder;  // "Clock"
    QString ini;     // absolute path of its skin.ini or other .ini
    QString golden;  // the expected frame, <gallery>/Clock-night.png for Clock/night.ini
};

std::vector<ShippedSkin> ShippedSkins() {
    std::vector<ShippedSkin> skins;
    const QDir root(OSTREL_SHIPPED_SKINS);
    for (const QFileInfo& folder :
         root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QFileInfo& ini :
             QDir(folder.filePath()).entryInfoList({"*.ini"}, QDir::Files, QDir::Name)) {
            const QString name = folder.fileName() + "-" + ini.completeBaseName() + ".png";
            skins.push_back({folder.fileName(), ini.absoluteFilePath(),
                             QStringLiteral(OSTREL_SKIN_GALLERY "/") + name});
        }
    }
    return skins;
}

QString Values() { return QString::fromStdString(test::FixturePath("shipped_skins/values.ini")); }

TEST(ShippedSkins, EverySectionPassesTheSkinCheck) {
    const std::vector<ShippedSkin> skins = ShippedSkins();
    ASSERT_FALSE(skins.empty());
    for (const ShippedSkin& skin : skins) {
        const test::SkinshotOutcome outcome = test::RunSkinshot({"--check", skin.ini});
        EXPECT_EQ(outcome.status, 0) << skin.ini.toStdString() << "\n" << outcome.out.toStdString();
        EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
        const QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2) << skin.ini.toStdString();
        // The skin's information comes first; the skins that ship want no warning.
        for (qsizetype i = 3; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].endsWith("] accepted")) << lines[i].toStdString();
        }
        EXPECT_TRUE(lines.last().endsWith(" 0 rejected, 0 warnings")) << lines.last().toStdString();
    }
}

// The skin drawn without its smoothed elements, from a copy of its folder.
QImage CopiedOnlyFrame(const ShippedSkin& skin, const test::TempDir& dir) {
    const QFileInfo ini(skin.ini);
    const QString copy = QString::fromStdString(dir.path()) + "/skin/" + skin.folder;
    QDir().mkpath(copy);
    for (const QFileInfo& file : ini.dir().entryInfoList(QDir::Files)) {
        QFile::copy(file.absoluteFilePath(), copy + "/" + file.fileName());
    }
    QFile source(skin.ini);
    if (!source.open(QIODevice::ReadOnly)) return QImage();
    const QString text = QString::fromUtf8(source.readAll());
    QFile::remove(copy + "/" + ini.fileName());
    QFile target(copy + "/" + ini.fileName());
    if (!target.open(QIODevice::WriteOnly)) return QImage();
    target.write(QByteArray::fromStdString(test::CopiedSectionsOnly(text.toStdString())));
    target.close();
    const QString out = QString::fromStdString(dir.file("copied.png"));
    if (test::RunSkinshot({"--values", Values(), target.fileName(), out}).status != 0)
        return QImage();
    return test::LoadFrame(out);
}

// Where the full frame differs from the copied-only one, widened a little.
std::vector<bool> SmoothedMask(const QImage& full, const QImage& copied) {
    const int w = full.width();
    const int h = full.height();
    std::vector<bool> mask(static_cast<size_t>(w * h), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (full.pixel(x, y) == copied.pixel(x, y)) continue;
            for (int dy = -kSmoothedReach; dy <= kSmoothedReach; ++dy) {
                for (int dx = -kSmoothedReach; dx <= kSmoothedReach; ++dx) {
                    const int mx = x + dx;
                    const int my = y + dy;
                    if (mx >= 0 && my >= 0 && mx < w && my < h)
                        mask[static_cast<size_t>(my * w + mx)] = true;
                }
            }
        }
    }
    return mask;
}

TEST(ShippedSkins, EachDrawsItsGoldenFrame) {
    for (const ShippedSkin& skin : ShippedSkins()) {
        SCOPED_TRACE(skin.ini.toStdString());
        const QImage expected = test::LoadFrame(skin.golden);
        ASSERT_FALSE(expected.isNull()) << "no golden frame " << skin.golden.toStdString()
                                        << "; scripts/render-skin-images.sh makes it";
        test::TempDir dir;
        const QString out = QString::fromStdString(dir.file("frame.png"));
        const test::SkinshotOutcome outcome =
            test::RunSkinshot({"--values", Values(), skin.ini, out});
        ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
        const QImage actual = test::LoadFrame(out);
        ASSERT_EQ(actual.size(), expected.size());
        const QImage copied = CopiedOnlyFrame(skin, dir);
        ASSERT_EQ(copied.size(), actual.size());
        const std::vector<bool> mask = SmoothedMask(actual, copied);
        const auto smoothed = [&](int x, int y) {
            return mask[static_cast<size_t>(y * actual.width() + x)];
        };
        const test::FrameMismatch mismatch =
            test::CompareFrames(actual, expected, smoothed, kTolerance);
        EXPECT_EQ(mismatch.exact, 0) << mismatch.first;
        EXPECT_EQ(mismatch.smoothed, 0) << mismatch.first;
    }
}

}  // namespace
}  // namespace ostrel
