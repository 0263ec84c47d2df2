// Where a skin's elements may draw, for the shipped skins' desktop test: the
// skin is built as the monitor builds it, and every element's reach is
// painted white on black into a mask the size of the background. What stays
// black shows the background image whatever the values are.
//
//   ostrel_skin_regions_probe SKIN_TREE SKIN.ini OUT.png
//
// SKIN_TREE is the folder the skin's files are looked up in (the program's
// "skin" folder). Text labels reach over a band of rows, as wide as their
// Width allows or to the window's edge, since their text depends on the values.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "skin/element_loaders.h"
#include "skin/skin.h"
#include "skin/skin_document.h"

namespace {

using namespace ostrel;

// Room for anti-aliased fringes, pen widths and a font a little larger here.
constexpr int kFringe = 3;

int FontPoints(const SkinCaches& caches, const SkinFont* font) {
    for (const FontCacheEntry& entry : caches.fonts.entries) {
        if (entry.font.get() == font) return entry.size;
    }
    return 0;
}

void MarkLabel(QPainter& p, const LabelElement& label, const SkinCaches& caches, int width) {
    int height = 0;
    if (label.style == LabelStyle::Text) {
        height = FontPoints(caches, label.font) * 96 * 3 / (72 * 2);  // line height of the em
    } else if (label.fontStrip != nullptr) {
        height = label.fontStrip->height;
    }
    int left = 0;
    int right = width;
    if (label.alignment == LabelAlignment::Left) {
        left = label.x;
        if (label.width > 0) right = label.x + label.width;
    } else if (label.alignment == LabelAlignment::Right) {
        right = label.x;
        if (label.width > 0) left = label.x - label.width;
    }
    p.drawRect(
        QRect(left - kFringe, label.y - kFringe, right - left + 2 * kFringe, height + 2 * kFringe));
}

void MarkGraph(QPainter& p, const GraphElement& graph) {
    const int count = std::max(graph.graphCount, 1);
    const bool vertical = IsVerticalStyle(graph.style);
    int along = 0;
    int across = 0;
    if (IsBarStyle(graph.style) && graph.barImage != nullptr) {
        const int size = vertical ? graph.barImage->width : graph.barImage->height;
        along = count * (size + graph.offset);
        across = vertical ? graph.barImage->height : graph.barImage->width;
    } else {
        along = count * (graph.offset + 1);
        across = graph.range;
    }
    const int pad = kFringe + static_cast<int>(graph.pen.width);
    const QRect reach =
        vertical ? QRect(graph.x, graph.y, along, across) : QRect(graph.x, graph.y, across, along);
    p.drawRect(reach.adjusted(-pad, -pad, pad, pad));
}

void MarkCircle(QPainter& p, int x, int y, int radius) {
    p.drawRect(QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1));
}

void MarkSkin(QPainter& p, const Skin& skin, const SkinCaches& caches, int width) {
    for (const LabelElement& label : skin.labels) MarkLabel(p, label, caches, width);
    for (const GraphElement& graph : skin.graphs) MarkGraph(p, graph);
    for (const PictureElement& picture : skin.pictures) {
        if (picture.image == nullptr) continue;
        const bool across = picture.direction == PictureDirection::Horizontal;
        const int w = across ? picture.image->width / picture.pictureCount : picture.image->width;
        const int h = across ? picture.image->height : picture.image->height / picture.pictureCount;
        p.drawRect(QRect(picture.x, picture.y, w, h));
    }
    for (const ButtonElement& button : skin.buttons) {
        if (button.image == nullptr) continue;
        p.drawRect(QRect(button.x, button.y, button.image->width / 3, button.image->height));
    }
    for (const ClockElement& clock : skin.clocks) {
        MarkCircle(p, clock.x, clock.y,
                   std::max(clock.length, std::abs(clock.offset)) + clock.width + kFringe);
    }
    for (const ScaleElement& scale : skin.scales) {
        MarkCircle(p, scale.x, scale.y, scale.radius + scale.size + kFringe);
    }
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "ostrel_skin_regions_probe: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: ostrel_skin_regions_probe SKIN_TREE SKIN.ini OUT.png");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    PosixFileSystem files;
    IconvTextCodec codec;
    SkinDocument document;
    const std::string ini = argv[2];
    if (!ReadSkinDocument(document, files, codec, ini)) return Fail("cannot read " + ini);
    SkinCaches caches;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    SkinBuildContext context{document, SkinFolderTree{files, argv[1]}, decoder, fonts, caches,
                             StandardElementLoaders()};
    std::unique_ptr<Skin> skin = BuildSkin(context, ini);
    if (!skin || skin->background.image == nullptr) return Fail("the skin does not build");
    QImage mask(skin->background.image->width, skin->background.image->height,
                QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        MarkSkin(p, *skin, caches, mask.width());
    }
    ReleaseSkin(std::move(skin), caches);
    if (!mask.save(argv[3], "PNG")) return Fail(std::string("cannot write ") + argv[3]);
    return 0;
}
