#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "skin/skin_file_text.h"

namespace ostrel {

class FileSystem;
class TextCodec;

// Keys, values and stored section names hold at most this many characters (of a
// UTF-8 file; bytes of a Shift_JIS file).
inline constexpr std::size_t kSkinTextLimit = 99;
// Room for the name written between the brackets, leaving "#" and eight digits.
inline constexpr std::size_t kSkinSectionNameLimit = 90;
// A physical line longer than this (counted as above) is handled as several lines.
inline constexpr std::size_t kSkinLinePieceLimit = 499;
// Real skin files are a few tens of kilobytes; the cap keeps a broken or hostile
// file from taking more than a few tens of megabytes once parsed.
inline constexpr std::size_t kSkinFileMaxBytes = 1024 * 1024;

struct SkinEntry {
    std::string key;    // upper-cased
    std::string value;  // as written
    int line = 0;       // its line in the text it was read from, from 1, for reports
};

struct SkinSection {
    // Upper-cased name between the brackets, "#" and the header's number in the file
    // ("LABEL#00000003"), so that same-named sections stay distinct and keep their
    // file order once sorted.
    std::string name;
    std::vector<SkinEntry> entries;  // sorted by key
    int line = 0;  // the header's line in the text it was read from, from 1, for reports
};

// The parsed "skin.ini". A section handle is the 1-based position of a section in
// the sorted table; 0 or any other number outside it names no section.
struct SkinDocument {
    std::vector<SkinSection> sections;  // sorted by name
    // What the file was written in; its texts are UTF-8 here, but their limits
    // count as the file did.
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
};

// Adds the sections and entries of the file to the document and sorts it. Returns 1,
// or 0 when the file cannot be read (nothing is added).
int ReadSkinDocument(SkinDocument& document, const FileSystem& files, const TextCodec& codec,
                     const std::string& path);

// The same for text that is already UTF-8 with LF line ends, read from a file
// in `encoding`.
void AddSkinDocumentText(SkinDocument& document, std::string_view text,
                         SkinTextEncoding encoding = SkinTextEncoding::Utf8);

void ReleaseSkinDocument(SkinDocument& document);

// Takes the next line of at most kSkinLinePieceLimit units of a file in
// `encoding`, its line end included, off the front of text. A longer line is
// split before a character, never inside one, and its rest comes as the next line.
std::string_view TakeSkinLinePiece(std::string_view& text,
                                   SkinTextEncoding encoding = SkinTextEncoding::Utf8);

// What a line piece says: its text up to any NUL byte, trimmed; empty for a
// blank line and for a comment ("#" or ";" first).
std::string_view SkinLineText(std::string_view piece);

// The name between the brackets of a section header line ("[" first): the
// text up to the last "]", trimmed.
std::string_view SkinSectionHeaderName(std::string_view line);

// Enumerates the sections whose names begin with word, ignoring case, in sorted order.
// cursor is 0 before the first call; after each hit it holds the handle of the section
// found. Returns 1 for a hit, 0 (cursor unchanged) when there is none.
int NextSection(const SkinDocument& document, std::string_view word, int& cursor);

// The stored value of key (ignoring case) in the section, or null. Valid until the
// document is released.
const std::string* FindValue(const SkinDocument& document, int handle, std::string_view key);

// The value read as atoi reads it, or defaultValue when the key is absent.
int GetInt(const SkinDocument& document, std::string_view key, int handle, int defaultValue);

// The value of key; when absent, the value of the same key spelt with "Image" in place
// of "Bitmap" and whatever followed it; when that is absent too, defaultValue (which
// may be null).
const char* GetString(const SkinDocument& document, std::string_view key, int handle,
                      const char* defaultValue);

// 1 when the key is present and its value is "TRUE" ignoring case, else 0.
int GetBool(const SkinDocument& document, std::string_view key, int handle);

// "red,green,blue" as red + green x 256 + blue x 65536, each component's low 8 bits,
// missing components 0; defaultValue when the key is absent.
int GetColor(const SkinDocument& document, std::string_view key, int handle, int defaultValue);

}  // namespace ostrel
