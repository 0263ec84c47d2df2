#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/private_profile.h"

namespace ostrel {

class FileSystem;

// The program writes a file of about three kilobytes; anything beyond this is not a
// settings file of ours, and reading it whole would only cost memory.
inline constexpr std::size_t kProfileFileMaxBytes = 256 * 1024;

// A private-profile file held in memory line by line, so that writing a key keeps
// every other line, comment and line end exactly as it was. Save writes the whole
// file in one atomic step. The saved file never exceeds kProfileFileMaxBytes, so that
// it always reads back whole: when the lines kept from the old file would make it
// longer, only the keys written through this object are saved.
class ProfileFile final : public PrivateProfile {
public:
    ProfileFile(FileSystem& files, std::string path);

    // Reads the file (at most kProfileFileMaxBytes, up to the last whole line within
    // them). Returns 1, or 0 when there is no readable file: the profile is then empty.
    int Load();
    // Returns 1, or 0 when the file could not be written (the old file stays).
    int Save();

    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const override;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t maxBytes) const override;
    int WriteString(std::string_view section, std::string_view key,
                    std::string_view value) override;

private:
    struct Span {
        std::size_t header;  // index of the section's header line
        std::size_t end;     // index one past its last line
    };

    std::optional<Span> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Span& span, std::string_view key) const;
    std::optional<std::string_view> FindValue(std::string_view section,
                                              std::string_view key) const;
    void EndLastLine();
    std::string Joined() const;

    struct Written {
        std::string section;
        std::string key;
        std::string value;
    };

    FileSystem& files_;
    std::string path_;
    std::vector<std::string> lines_;  // each with its own line end, the last maybe without
    std::string newline_ = "\n";      // for lines added, taken from the file
    std::vector<Written> written_;
};

}  // namespace ostrel
