/*
 * Keeps an INI file as a list of lines, each with its own line end, so that untouched lines are
 * written back as they were. Load reads up to a byte bound, splits the text and indexes the
 * section headers; lookups go through that index and then scan the section for the key.
 * WriteString changes memory only and records the write, and Save puts the result on disk. Beyond
 * the read bound, Save uses those records to rebuild the file with the written sections near the
 * front, where the next Load finds them.
 */
#include "shell/profile_file.h"

#include <algorithm>

#include "platform/file_system.h"
#include "base/ascii_case.h"
#include "base/text_int.h"
#include "base/utf8_text.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

// The line without its line end, and without anything from a NUL byte on.
std::string_view Body(const std::string& line) {
    std::string_view body = line;
    body = body.substr(0, body.find('\0'));
    if (body.ends_with('\n')) body.remove_suffix(1);
    if (body.ends_with('\r')) body.remove_suffix(1);
    return body;
}

// The closing bracket may be missing: "[Main] x" and "[Main" both give "Main". "[]" is still a
// header, with an empty name.
std::optional<std::string_view> HeaderName(const std::string& line) {
    const std::string_view body = TrimText(Body(line));
    if (!body.starts_with('[')) return std::nullopt;
    const std::string_view rest = body.substr(1);
    return TrimText(rest.substr(0, rest.find(']')));
}

// Both views point into the line given to KeyLine and are valid only while that string is
// unchanged.
struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// Splits at the first "=", so "a = b=c" gives key "a" and value "b=c". Comments, headers and lines
// without "=" give nothing.
std::optional<KeyValue> KeyLine(const std::string& line) {
    const std::string_view body = TrimText(Body(line));
    if (body.empty() || body[0] == ';' || body[0] == '[') return std::nullopt;
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{TrimText(body.substr(0, equals)), TrimText(body.substr(equals + 1))};
}

bool HasLineBreakOrNul(std::string_view text) {
    // The length 3 is spelled out because a view made from the bare literal would end before the
    // NUL.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool CanFormLine(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value)) {
        return false;
    }
    // Names that would read back differently from how they were written.
    if (TrimText(section) != section || TrimText(key) != key) return false;
    // A key starting with ";" or "[" would be read back as a comment or a header. An empty value
    // is allowed.
    return !section.empty() && !key.empty() && section.find(']') == std::string_view::npos &&
           key.find('=') == std::string_view::npos && key[0] != ';' && key[0] != '[';
}

std::string FirstLineEnd(std::string_view text) {
    // Text without any line break gets "\n"; the lf > 0 test keeps the look-back from going before
    // the first character.
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

ProfileFile::ProfileFile(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

int ProfileFile::Load() {
    lines_.clear();
    headers_.clear();
    firstHeader_.clear();
    truncated_ = false;
    std::string text;
    const FileReadStatus status = files_.ReadFile(path_, kProfileFileMaxBytes, text);
    if (status == FileReadStatus::Failed) return 0;
    if (status == FileReadStatus::Truncated) {
        truncated_ = true;
        // The last line may have been cut in the middle, where "x=120" could read as "x=1", so
        // everything after the last line break is dropped.
        const std::size_t lastBreak = text.rfind('\n');
        text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    }
    newline_ = FirstLineEnd(text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        // The line break stays with its line, so Joined restores the text exactly; the last line
        // may have none.
        const std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
        lines_.emplace_back(text, start, end - start);
        start = end;
    }
    IndexHeaders();
    return 1;
}

void ProfileFile::IndexHeaders() {
    headers_.clear();
    firstHeader_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = HeaderName(lines_[i])) AddHeader(i, *name);
    }
}

void ProfileFile::AddHeader(std::size_t line, std::string_view name) {
    // emplace keeps an existing entry, so the first of several headers with one name is the one
    // found. The map holds a position in headers_, not a line number, and so must be filled before
    // the push_back.
    firstHeader_.emplace(AsciiUpperCopy(name), headers_.size());
    headers_.push_back(line);
}

std::string ProfileFile::Joined() const {
    std::string text;
    for (const std::string& line : lines_) text += line;
    return text;
}

int ProfileFile::Save() {
    // A partly read file must not be written from memory, as its unread end would be lost.
    if (!truncated_) {
        const std::string text = Joined();
        if (text.size() <= kProfileFileMaxBytes) return files_.WriteFileAtomic(path_, text);
    }
    return SaveBeyondTheReadBound();
}

bool ProfileFile::IsWrittenKey(std::string_view section, const std::string& line) const {
    const auto pair = KeyLine(line);
    if (!pair) return false;
    for (const Written& w : written_) {
        if (EqualsIgnoreAsciiCase(w.section, section) && EqualsIgnoreAsciiCase(w.key, pair->key)) {
            return true;
        }
    }
    return false;
}

// Writes three parts: the lines before the first header, a fresh copy of the written sections, and
// the remaining lines. With "[A]", "x=1", "y=2" on file and x written as 5, the fresh section
// holds x=5 and y=2, and the old "[A]" header stays behind it without those keys.
int ProfileFile::SaveBeyondTheReadBound() const {
    std::vector<std::string> old = lines_;
    if (truncated_) {
        // Only the file's first part is in memory: the rest comes from disk now.
        std::string whole;
        // Unless the whole file could be read, nothing is written and the file on disk stays as it
        // is.
        if (files_.ReadFile(path_, kProfileRewriteMaxBytes, whole) != FileReadStatus::Complete) {
            return 0;
        }
        if (written_.empty()) return 1;  // nothing to change in it
        // The writes made in memory are dropped here with the old lines; they come back from
        // written_.
        old.clear();
        for (std::size_t start = 0; start < whole.size();) {
            const std::size_t lf = whole.find('\n', start);
            const std::size_t end = lf == std::string::npos ? whole.size() : lf + 1;
            old.emplace_back(whole, start, end - start);
            start = end;
        }
    }
    // The other keys of a written section keep the values they had: the fresh
    // section in front is the one read from now on, so it carries them, each
    // as it was read (the first of its name in the section's first header).
    std::vector<Written> carried;
    // Runs parallel to old and marks the lines moved to the front, which the second pass then
    // leaves out.
    std::vector<bool> carriedLine(old.size(), false);
    std::vector<std::string> seenSections;
    bool firstOfSection = false;
    std::string current;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (const auto name = HeaderName(old[i])) {
            current = std::string(*name);
            firstOfSection = std::none_of(seenSections.begin(), seenSections.end(),
                                          [&](const std::string& seen) {
                                              return EqualsIgnoreAsciiCase(seen, current);
                                          });
            if (firstOfSection) seenSections.push_back(current);
            continue;
        }
        const auto pair = KeyLine(old[i]);
        // Keys under a repeated header are not what a lookup finds, so they are not carried. Lines
        // before the first header are skipped too, since firstOfSection is still false there.
        if (!firstOfSection || !pair || IsWrittenKey(current, old[i])) continue;
        const bool sectionWritten =
            std::any_of(written_.begin(), written_.end(), [&](const Written& w) {
                return EqualsIgnoreAsciiCase(w.section, current);
            });
        const bool keyCarried = std::any_of(carried.begin(), carried.end(), [&](const Written& c) {
            return EqualsIgnoreAsciiCase(c.section, current) && EqualsIgnoreAsciiCase(c.key, pair->key);
        });
        if (!sectionWritten || keyCarried) continue;
        carried.push_back({current, std::string(pair->key), std::string(pair->value)});
        carriedLine[i] = true;
    }
    // Never loaded, so it starts empty and serves only to compose the front part. Replaying the
    // writes in order lets the last value of a key win.
    ProfileFile fresh(files_, path_);
    fresh.newline_ = newline_;
    for (const Written& w : written_) fresh.WriteString(w.section, w.key, w.value);
    for (const Written& c : carried) fresh.WriteString(c.section, c.key, c.value);
    // Lines before the first section belong to no section: they stay in front, where
    // they cannot fall into one of the written sections, unless they are too many.
    std::string leading;
    std::string rest;
    std::string section;
    bool inSection = false;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const std::string& line = old[i];
        if (const auto name = HeaderName(line)) {
            section = std::string(*name);
            inSection = true;
        } else if (inSection && (carriedLine[i] || IsWrittenKey(section, line))) {
            // Written keys are dropped under every header of that name, the repeated ones
            // included.
            continue;
        }
        (inSection ? rest : leading) += line;
    }
    std::string front = fresh.Joined();
    // Without a line end here, the first fresh header would be glued to the last leading line and
    // no longer be read as a header.
    if (!leading.empty() && !leading.ends_with('\n')) leading += newline_;
    if (!rest.empty()) front += newline_;
    // Lines so many that the written keys would fall past the read bound behind
    // them go after the keys instead: the first of each key is the one read.
    if (leading.size() + front.size() > kProfileFileMaxBytes) {
        return files_.WriteFileAtomic(path_, front + leading + rest);
    }
    return files_.WriteFileAtomic(path_, leading + front + rest);
}

std::optional<ProfileFile::Span> ProfileFile::FindSection(std::string_view section) const {
    const auto found = firstHeader_.find(AsciiUpperCopy(section));
    if (found != firstHeader_.end()) {
        const std::size_t h = found->second;
        const std::size_t end = h + 1 < headers_.size() ? headers_[h + 1] : lines_.size();
        return Span{headers_[h], end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::FindKey(const Span& span, std::string_view key) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto pair = KeyLine(lines_[i]);
        if (pair && EqualsIgnoreAsciiCase(pair->key, key)) return i;
    }
    return std::nullopt;
}

// The view points into lines_, so a later WriteString or Load can invalidate it.
std::optional<std::string_view> ProfileFile::FindValue(std::string_view section,
                                                       std::string_view key) const {
    const auto span = FindSection(section);
    if (!span) return std::nullopt;
    const auto line = FindKey(*span, key);
    if (!line) return std::nullopt;
    // FindKey returns only lines that KeyLine can split, so there is a pair to dereference.
    return KeyLine(lines_[*line])->value;
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key,
                         int defaultValue) const {
    const auto value = FindValue(section, key);
    return value && !value->empty() ? TextToInt(*value) : defaultValue;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxBytes) const {
    const auto value = FindValue(section, key);
    // A key that is present but empty gives an empty text, not the default.
    return std::string(Utf8Prefix(value ? *value : defaultValue, maxBytes));
}

void ProfileFile::EndLastLine() {
    // Otherwise an appended "b=2" would join an unfinished "a=1" into one line.
    if (!lines_.empty() && !lines_.back().ends_with('\n')) lines_.back() += newline_;
}

int ProfileFile::WriteString(std::string_view section, std::string_view key,
                             std::string_view value) {
    if (!CanFormLine(section, key, value)) return 0;
    // Recorded for Save, which may have to repeat the write in a rebuilt file.
    written_.push_back({std::string(section), std::string(key), std::string(value)});
    std::string line;
    line.append(key).append("=").append(value);
    const auto span = FindSection(section);
    if (!span) {
        EndLastLine();
        if (!lines_.empty() && !TrimText(Body(lines_.back())).empty()) lines_.push_back(newline_);
        std::string header;
        header.append("[").append(section).append("]").append(newline_);
        // The header is indexed under the line number it gets from the push_back that follows.
        AddHeader(lines_.size(), section);
        lines_.push_back(std::move(header));
        lines_.push_back(line + newline_);
        return 1;
    }
    if (const auto existing = FindKey(*span, key)) {
        std::string& old = lines_[*existing];
        // Only the text is replaced: the line keeps its own line end, or none when it is an
        // unfinished last line.
        const std::size_t bodyEnd = old.find_last_not_of("\r\n") + 1;
        old = line + old.substr(bodyEnd);
        return 1;
    }
    // After the section's last key, so that blank lines and comments that lead into
    // the next section stay in front of it.
    std::size_t after = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (KeyLine(lines_[i])) after = i;
    }
    if (after + 1 == lines_.size()) EndLastLine();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1, line + newline_);
    for (std::size_t& header : headers_) {
        if (header > after) ++header;
    }
    return 1;
}

}  // namespace ostrel
