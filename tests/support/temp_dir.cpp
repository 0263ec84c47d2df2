#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ostrel::test {
namespace {

// The program's paths are UTF-8; a std::string path would be taken in the
// system's narrow code page on Windows, so every conversion goes through
// the UTF-8 forms.
fs::path PathOf(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

TempDir::TempDir() {
    // A random name created exclusively, as mkdtemp does, on every system.
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << "ostrel-test-" << std::hex << random() << random();
        const fs::path candidate = base / name.str();
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            path_ = Utf8Of(candidate);
            return;
        }
        if (ec) break;
    }
    throw std::runtime_error("no fresh temp folder could be made");
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(PathOf(path_), ec);
}

std::string TempDir::file(std::string_view name) const {
    return Utf8Of(PathOf(path_) / PathOf(name));
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::string full = file(name);
    fs::create_directories(PathOf(full).parent_path());
    std::ofstream out(PathOf(full), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string FixturePath(std::string_view relative) {
    return Utf8Of(PathOf(OSTREL_FIXTURES_DIR) / PathOf(relative));
}

}  // namespace ostrel::test
