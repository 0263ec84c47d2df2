// The context menu model built as a right click builds it: both skin folders
// scanned afresh, here with the full 80 skins (half of them in groups, some
// with a second skin file), every skin file read for its name.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "metrics/metric_store.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_shell.h"
#include "shell/app_settings.h"
#include "shell/context_menu.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Two calls may name the same folder, since create_directories accepts one that is already there.
// The stream is a temporary, so the file is flushed and closed when the statement ends, before
// anything scans the tree.
void WriteSkin(const fs::path& folder, const std::string& file, const std::string& name) {
    fs::create_directories(folder);
    std::ofstream(folder / file) << "[Information]\nSkinName=" << name
                                 << "\nAuthor=bench\n\n[Background]\nBitmap=back.png\n";
}

// A program skin folder with 80 skin files and an empty user folder.
class SkinFolderTree {
public:
    // The three loops add up to 80 skin files: 30 folders with one file, 5 folders with two, which
    // makes 40, and 40 more folders inside groups. Changing a range changes the load the
    // benchmark's name promises.
    SkinFolderTree() {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/ostrel-menu-bench.XXXXXX";
        root_ = mkdtemp(pattern) ? pattern : "";
        const fs::path program = fs::path(root_) / "skin";
        for (int n = 1; n <= 30; ++n) {
            WriteSkin(program / ("Skin" + std::to_string(n)), "skin.ini", "Skin " + std::to_string(n));
        }
        for (int n = 31; n <= 35; ++n) {
            const fs::path folder = program / ("Skin" + std::to_string(n));
            WriteSkin(folder, "skin.ini", "Skin " + std::to_string(n));
            WriteSkin(folder, "night.ini", "Skin " + std::to_string(n) + " night");
        }
        for (int n = 41; n <= 80; ++n) {
            // Integer division puts ten skins in each group: 41 to 50 give Group1, 51 to 60
            // Group2, and 71 to 80 Group4.
            const fs::path group = program / ("Group" + std::to_string((n - 41) / 10 + 1));
            WriteSkin(group / ("Skin" + std::to_string(n)), "skin.ini", "Skin " + std::to_string(n));
        }
        fs::create_directories(fs::path(root_) / "user");
        // Appending an empty path adds a trailing separator, so both folder strings end in a
        // slash.
        folders.program = (program / "").string();
        folders.user = (fs::path(root_) / "user" / "").string();
    }
    ~SkinFolderTree() {
        if (!root_.empty()) fs::remove_all(root_);
    }

    SkinFolders folders;

private:
    std::string root_;
};

void BM_ContextMenuWith80Skins(benchmark::State& state) {
    // Declared first and so destroyed last: the folders stay on disk until everything below that
    // reads them is gone.
    const SkinFolderTree tree;
    PosixFileSystem files;
    IconvTextCodec codec;
    QtShell shell;
    AppSettings settings;
    // One of the folders the first loop of the tree writes, so the current skin is among those
    // scanned.
    settings.Skin = "Skin7/skin.ini";
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    for (int k = 0; k < 2; ++k) {
        store->interfaces[k].present = 1;
        store->interfaces[k].selected = 1;
        store->interfaces[k].description = k == 0 ? "eth0" : "wlan0";
        store->interfaces[k].macText = k == 0 ? "02:00:00:00:00:01" : "02:00:00:00:00:02";
    }
    store->drives[2].present = 1;
    store->drives[2].selected = 1;
    const std::string startupLink = shell.AutostartEntryPath();
    const ContextMenuSources sources{settings, 1,     *store, shell, startupLink,
                                     files,    codec, tree.folders};
    // Kept outside the loop, so every build after the first starts with tables already filled by
    // the one before, and the count below can still read them.
    MenuTables tables;
    for (auto _ : state) {
        Menu menu = MakeContextMenu(sources, tables);
        benchmark::DoNotOptimize(menu.items.data());
    }
    // Entries in the catalogue after the last build. A scan that finds fewer skins also takes less
    // time, and this number tells the two apart.
    state.counters["skins"] = static_cast<double>(tables.catalogue.entries.size());
}
BENCHMARK(BM_ContextMenuWith80Skins)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
