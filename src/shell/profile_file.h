#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/private_profile.h"

namespace ostrel {

class FileSystem;

// The program writes a file of about three kilobytes; anything beyond this is not a
// settings file of ours, and reading it whole would only cost memory.
inline constexpr std::size_t kProfileFileMaxBytes = 256 * 1024;

// A file longer than this is not rewritten at all: saving it would mean holding it
// whole, and no settings file grows so large but by accident.
inline constexpr std::size_t kProfileRewriteMaxBytes = 16 * 1024 * 1024;

// A private-profile file held in memory line by line, so that writing a key keeps
// every other line, comment and line end exactly as it was. Save writes the whole
// file in one atomic step and loses nothing of it. A file that is, or would become,
// longer than kProfileFileMaxBytes is saved with the keys written through this object
// in front, where the next read finds them, followed by every line of the file on
// disk but the old lines of those keys. A file over kProfileRewriteMaxBytes is left as
// it is, and Save reports failure.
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
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
    void EndLastLine();
    std::string Joined() const;
    int SaveBeyondTheReadBound() const;
    bool IsWrittenKey(std::string_view section, const std::string& line) const;

    struct Written {
        std::string section;
        std::string key;
        std::string value;
    };

    void IndexHeaders();
    void AddHeader(std::size_t line, std::string_view name);

    FileSystem& files_;
    std::string path_;
    std::vector<std::string> lines_;  // each with its own line end, the last maybe without
    // The line of every section header in order, and for each name (upper case) the
    // first of them: a lookup in a long file then parses no line again.
    std::vector<std::size_t> headers_;
    std::unordered_map<std::string, std::size_t> firstHeader_;  // name to index in headers_
    std::string newline_ = "\n";      // for lines added, taken from the file
    std::vector<Written> written_;
    bool truncated_ = false;  // Load read only the first part of a longer file
};

}  // namespace ostrel
