/*
 * Writes generated skins to disk, compares them with folders already there, and checks them for
 * faults before they ship. WriteSkins and CompareSkins walk the same three lists of a skin (ini
 * files, images, other files) and pass images through the same conversion, so a fresh write
 * compares as equal. CheckSkins works on the skins in memory alone: for each ini file it finds the
 * background, whose size bounds the elements, and then sends each section to the check for its
 * kind. Differences and faults are collected as text and returned together, while writing stops at
 * the first error.
 */
#include "skingen/skin_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <set>

#include "skingen/canvas_kit.h"
#include "skingen/sections.h"

namespace ostrel::skingen {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    // Opened without the Text flag, so line ends go out just as given and CompareSkins can compare
    // byte for byte.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

std::string ReadBytes(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    // A file that cannot be opened gives an empty result, which looks like an empty file; the
    // caller has to read ok to tell them apart.
    return *ok ? file.readAll().toStdString() : std::string();
}

// Names are relative to the skin folder. CompareSkins uses the set to spot files on disk that no
// list accounts for.
std::set<std::string> Produced(const SkinOutput& skin) {
    std::set<std::string> names;
    for (const auto& ini : skin.inis) names.insert(ini.fileName());
    for (const auto& [name, image] : skin.images) names.insert(name);
    for (const auto& [name, bytes] : skin.files) names.insert(name);
    return names;
}

}  // namespace

bool WriteSkins(const std::vector<SkinOutput>& skins, const QString& root, std::string* error) {
    for (const auto& skin : skins) {
        QDir dir(root + "/" + Q(skin.folder));
        // Clears the folder with its subfolders, including files put there by hand. A skin whose
        // folder lies inside that of another must therefore come later in the list, or clearing
        // the outer folder would delete it again.
        if (dir.exists() && !dir.removeRecursively()) {
            *error = "cannot clear " + dir.path().toStdString();
            return false;
        }
        if (!QDir().mkpath(dir.path())) {
            *error = "cannot make " + dir.path().toStdString();
            return false;
        }
        for (const auto& ini : skin.inis) {
            if (!WriteBytes(dir.filePath(Q(ini.fileName())), ini.Text())) {
                *error = "cannot write " + ini.fileName();
                return false;
            }
        }
        for (const auto& [name, image] : skin.images) {
            // CompareSkins applies the same Straight() to the image in memory before it compares,
            // so a change to the conversion belongs in both places.
            if (!Straight(image).save(dir.filePath(Q(name)), "PNG")) {
                *error = "cannot write " + name;
                return false;
            }
        }
        for (const auto& [name, bytes] : skin.files) {
            if (!WriteBytes(dir.filePath(Q(name)), bytes)) {
                *error = "cannot write " + name;
                return false;
            }
        }
    }
    return true;
}

std::vector<std::string> CompareSkins(const std::vector<SkinOutput>& skins, const QString& root) {
    std::vector<std::string> diffs;
    for (const auto& skin : skins) {
        QDir dir(root + "/" + Q(skin.folder));
        auto where = [&](const std::string& name) { return skin.folder + "/" + name; };
        for (const auto& ini : skin.inis) {
            bool ok = false;
            // The call sets ok before the body reads it, so one read serves for the comparison and
            // for the choice between the two messages.
            if (ReadBytes(dir.filePath(Q(ini.fileName())), &ok) != ini.Text())
                diffs.push_back(where(ini.fileName()) + (ok ? " differs" : " is missing"));
        }
        for (const auto& [name, bytes] : skin.files) {
            bool ok = false;
            if (ReadBytes(dir.filePath(Q(name)), &ok) != bytes)
                diffs.push_back(where(name) + (ok ? " differs" : " is missing"));
        }
        for (const auto& [name, image] : skin.images) {
            // A file that cannot be decoded also loads as a null image and is reported as missing.
            // Both sides are brought to ARGB32 first because QImage treats images of different
            // formats as unequal, and a PNG may load in another format than the one it was drawn
            // in.
            QImage stored(dir.filePath(Q(name)));
            if (stored.isNull()) diffs.push_back(where(name) + " is missing");
            else if (stored.convertToFormat(QImage::Format_ARGB32) != Straight(image).convertToFormat(QImage::Format_ARGB32))
                diffs.push_back(where(name) + " has other pixels");
        }
        std::set<std::string> produced = Produced(skin);
        // Only plain files are listed, so the folder of a skin nested in this one does not count
        // as an extra.
        for (const auto& entry : dir.entryList(QDir::Files))
            if (!produced.count(entry.toStdString())) diffs.push_back(where(entry.toStdString()) + " is not made by the generator");
    }
    return diffs;
}

namespace {

// The checks for one ini file. It holds references, so the skin, the ini file and the fault list
// must outlive it; CheckIni makes one on the stack for the length of its run.
struct Checker {
    const SkinOutput& skin;
    const IniFile& ini;
    QSize background;
    std::vector<std::string>& faults;

    void Fault(const Section& s, const std::string& what) {
        faults.push_back(skin.folder + "/" + ini.fileName() + " [" + s.name() + "]: " + what);
    }

    // Returns null in two cases: the key is not set, which is no fault here, or it names an image
    // the skin lacks, which is reported at once. Callers can thus skip a null without reporting it
    // again.
    const QImage* Needed(const Section& s, const char* key) {
        if (!s.Has(key)) return nullptr;
        const QImage* image = skin.FindImage(s.Get(key));
        if (!image) Fault(s, std::string(key) + " names a missing image " + s.Get(key));
        return image;
    }

    void Inside(const Section& s, QRect area) {
        // An area flush with the edge still passes: on a background 300 wide, 16 pixels from x 284
        // fit and from x 285 do not.
        if (!QRect(QPoint(0, 0), background).contains(area))
            Fault(s, "lies outside the background");
    }

    QPoint At(const Section& s) { return QPoint(s.GetInt("Xpos", 0), s.GetInt("Ypos", 0)); }

    void Picture(const Section& s);
    void Label(const Section& s);
    void Graph(const Section& s);
    void Button(const Section& s, const std::vector<SkinOutput>& all);
};

void Checker::Picture(const Section& s) {
    const QImage* image = Needed(s, "Bitmap");
    if (!image) return;
    int n = PictureFrames(s);
    bool side = FramesSideBySide(s);
    int along = side ? image->width() : image->height();
    // n is used as a divisor, so PictureFrames has to return at least 1. A remainder is reported,
    // but the position is still checked with the frame size rounded down. The signal strip of the
    // Digital skin gives 228 / 6 = 38 without remainder.
    if (along % n != 0) Fault(s, "strip does not divide into " + std::to_string(n) + " frames");
    QSize frame = side ? QSize(image->width() / n, image->height()) : QSize(image->width(), image->height() / n);
    Inside(s, QRect(At(s), frame));
}

void Checker::Label(const Section& s) {
    std::string style = s.Word("Style");
    // Text labels have no strip to measure and are left unchecked.
    if (style != "BITMAP" && style != "IMAGE") return;
    const QImage* strip = Needed(s, "FontBitmap");
    // Ten digits and the point share the strip in equal cells.
    if (strip && strip->width() % 11 != 0) Fault(s, "digit strip width is not 11 cells");
    for (const char* key : {"UnitBitmap", "ByteBitmap", "KbyteBitmap", "MbyteBitmap", "GbyteBitmap"}) {
        const QImage* unit = Needed(s, key);
        if (unit && strip && unit->height() != strip->height()) Fault(s, std::string(key) + " height differs from the digits");
    }
}

void Checker::Graph(const Section& s) {
    std::string style = s.Word("Style");
    int c = std::max(1, s.GetInt("GraphCount", 1)), offset = s.GetInt("Offset", 0);
    if (style == "VERTICALBAR" || style == "HORIZONTALBAR") {
        const QImage* bar = Needed(s, "Bitmap");
        if (!bar) {
            Fault(s, "bar graph without a bar image");
            return;
        }
        bool vertical = style == "VERTICALBAR";
        // Gaps lie only between bars, hence c - 1 of them: 78 bars of 2 pixels with an offset of 1
        // span 156 + 77 = 233.
        int span = c * (vertical ? bar->width() : bar->height()) + (c - 1) * offset;
        Inside(s, QRect(At(s), vertical ? QSize(span, bar->height()) : QSize(bar->width(), span)));
    } else {
        // A style other than the two bars and the vertical line is measured as a horizontal line.
        bool vertical = style == "VERTICALLINE";
        // Points are one pixel wide and offset + 1 apart: 47 points with an offset of 1 span 2 *
        // 46 + 1 = 93.
        int range = s.GetInt("Range", 0), span = (offset + 1) * (c - 1) + 1;
        if (range <= 0) Fault(s, "line graph without a Range");
        Inside(s, QRect(At(s), vertical ? QSize(span, range) : QSize(range, span)));
    }
}

void Checker::Button(const Section& s, const std::vector<SkinOutput>& all) {
    const QImage* image = Needed(s, "Bitmap");
    if (image) {
        if (image->width() % 3 != 0) Fault(s, "button strip is not three frames wide");
        // The button covers one frame on the background, not the whole strip.
        Inside(s, QRect(At(s), QSize(image->width() / 3, image->height())));
    }
    if (s.Word("Function") != "SKINCHANGE") return;
    // A target is looked for beside the current skin first, then in the
    // folder above it, as the program resolves it.
    std::string target = s.Get("Skin");
    // The length test asks for at least one character before the extension. Any other target is
    // taken as a folder, in which skin.ini is looked for.
    bool isIni = Upper(target).size() > 4 && Upper(target).substr(target.size() - 4) == ".INI";
    auto has = [&](const std::string& folder, const std::string& file) {
        for (const auto& other : all)
            if (Upper(other.folder) == Upper(folder))
                for (const auto& i : other.inis)
                    if (Upper(i.fileName()) == Upper(file)) return true;
        return false;
    };
    std::string parent = skin.folder.find('/') == std::string::npos ? "" : skin.folder.substr(0, skin.folder.rfind('/'));
    auto join = [](const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; };
    // From a skin in "Clock/Small", the target "Large" is sought as Clock/Small/Large/skin.ini and
    // then as Clock/Large/skin.ini. For a skin without a parent folder, join leaves out the slash.
    // Letter case is ignored throughout.
    bool found = isIni ? has(skin.folder, target) || has(parent, target)
                       : has(join(skin.folder, target), "skin.ini") || has(join(parent, target), "skin.ini");
    if (!found) Fault(s, "switches to a skin that is not shipped: " + target);
}

void CheckIni(const SkinOutput& skin, const IniFile& ini, const std::vector<SkinOutput>& all,
              std::vector<std::string>& faults) {
    const Section* bg = ini.Find("Background");
    const QImage* back = bg ? skin.FindImage(bg->Get("Bitmap")) : nullptr;
    // Without a background there is no area to check positions against, so this one fault stands
    // for the whole ini file.
    if (!back) {
        faults.push_back(skin.folder + "/" + ini.fileName() + ": no background image");
        return;
    }
    Checker check{skin, ini, back->size(), faults};
    if (const QImage* mask = check.Needed(*bg, "MaskBitmap"); mask && mask->size() != back->size())
        check.Fault(*bg, "mask size differs from the background");
    if (const Section* info = ini.Find("Information")) {
        for (const char* key : {"Icon", "Description"}) {
            std::string name = info->Get(key);
            // File names must match exactly here, unlike the skin lookup in Button, which ignores
            // case.
            bool present = std::any_of(skin.files.begin(), skin.files.end(), [&](const auto& f) { return f.first == name; });
            if (!present) check.Fault(*info, std::string(key) + " names a missing file " + name);
        }
    }
    for (const auto& s : ini.sections()) {
        if (s.Is("Picture")) check.Picture(s);
        else if (s.Is("Label")) check.Label(s);
        else if (s.Is("Graph")) check.Graph(s);
        else if (s.Is("Button")) check.Button(s, all);
    }
}

}  // namespace

std::vector<std::string> CheckSkins(const std::vector<SkinOutput>& skins) {
    std::vector<std::string> faults;
    // The full list goes along to each check because a button may switch to a skin anywhere in it.
    for (const auto& skin : skins)
        for (const auto& ini : skin.inis) CheckIni(skin, ini, skins, faults);
    return faults;
}

}  // namespace ostrel::skingen
