#pragma once
#include <QColor>
#include <QImage>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel::skingen {

// Skin names, keys and keyword values are read without regard to case.
std::string Upper(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);

// One [Section] of a skin.ini, keys kept in the order they were set so the
// written file reads like a hand-made one.
class Section {
public:
    explicit Section(std::string name) : name_(std::move(name)) {}

    Section& Set(std::string_view key, std::string_view value);
    Section& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
    Section& Set(std::string_view key, int value);
    Section& Set(std::string_view key, QColor colour);  // written as "r,g,b"
    Section& Note(std::string_view line);               // comment line above the section

    const std::string& name() const { return name_; }
    // Whether the section is of the kind the word names ("Label", "Picture"...).
    bool Is(std::string_view kindWord) const;
    // The value upper-cased, for comparing keywords.
    std::string Word(std::string_view key) const { return Upper(Get(key)); }
    bool Has(std::string_view key) const;
    std::string Get(std::string_view key) const;  // empty when absent
    int GetInt(std::string_view key, int fallback) const;
    const std::vector<std::pair<std::string, std::string>>& keys() const { return keys_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> keys_;
    std::vector<std::string> notes_;
};

// One skin.ini file. Sections live in a deque so references handed out by
// Add stay valid while more sections are added.
class IniFile {
public:
    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    Section& Add(std::string name);
    const std::string& fileName() const { return fileName_; }
    const std::deque<Section>& sections() const { return sections_; }
    // First section whose name starts with the word, as the program finds
    // header sections; null when there is none.
    const Section* Find(std::string_view word) const;
    std::string Text() const;

private:
    std::string fileName_;
    std::deque<Section> sections_;
};

// Everything one skin folder holds.
struct SkinOutput {
    std::string folder;  // below skin/, e.g. "Default"
    std::deque<IniFile> inis;
    std::vector<std::pair<std::string, QImage>> images;  // written as PNG
    std::vector<std::pair<std::string, std::string>> files;  // written byte for byte

    IniFile& AddIni(std::string fileName);
    void AddImage(std::string name, QImage image);
    void AddFile(std::string name, std::string bytes);
    const QImage* FindImage(std::string_view name) const;
};

}  // namespace ostrel::skingen
