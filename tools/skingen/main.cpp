// ostrel-skingen: draws the shipped skins and writes them below a skin folder.
//   ostrel-skingen SKIN_DIR            write every skin folder
//   ostrel-skingen --verify SKIN_DIR   exit 1 when SKIN_DIR differs from what would be written
//   ostrel-skingen --preview OUT_DIR   write rough previews (a design aid)
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "skingen/preview.h"
#include "skingen/skin_files.h"
#include "skingen/skins.h"

using namespace ostrel::skingen;

namespace {

int Fail(const std::string& reason) {
    std::fprintf(stderr, "ostrel-skingen: %s\n", reason.c_str());
    return 1;
}

int Preview(const std::vector<SkinOutput>& skins, const QString& out) {
    QDir().mkpath(out);
    for (const auto& skin : skins) {
        for (const auto& ini : skin.inis) {
            QImage frame = PreviewSkin(skin, ini);
            if (frame.isNull()) return Fail(skin.folder + "/" + ini.fileName() + " has no background");
            QString base = QString::fromStdString(skin.folder + "-" + ini.fileName()).replace(".ini", "");
            PreviewSheet(frame, 2).save(out + "/" + base + ".png");
            PreviewSheet(frame, 1).save(out + "/" + base + "-1x.png");
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool verify = argc == 3 && std::strcmp(argv[1], "--verify") == 0;
    bool preview = argc == 3 && std::strcmp(argv[1], "--preview") == 0;
    if (argc != 2 && !verify && !preview)
        return Fail("usage: ostrel-skingen [--verify | --preview] DIR");
    QString dir = QString::fromLocal8Bit(argv[argc - 1]);

    std::vector<SkinOutput> skins = BuildAllSkins();
    std::vector<std::string> faults = CheckSkins(skins);
    for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (preview) {
        // Only the previews draw text, and text needs the font database of
        // an application object; no display is needed for it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return Preview(skins, dir);
    }
    if (!faults.empty()) return Fail("the skins have faults");
    if (verify) {
        std::vector<std::string> diffs = CompareSkins(skins, dir);
        for (const auto& d : diffs) std::fprintf(stderr, "%s\n", d.c_str());
        if (!diffs.empty()) return Fail("skin folder is not what the generator makes; run the ostrel-skins-regenerate target");
        return 0;
    }
    std::string error;
    if (!WriteSkins(skins, dir, &error)) return Fail(error);
    return 0;
}
