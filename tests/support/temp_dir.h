#pragma once
#include <string>
#include <string_view>

namespace ostrel::test {

// A fresh folder under the system temp folder, removed with everything in it
// when the object goes away, so tests never see each other's files.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;
    // Writes bytes exactly as given (no newline translation); creates parent folders.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

std::string ReadWholeFile(const std::string& path);
std::string FixturePath(std::string_view relative);

}  // namespace ostrel::test
