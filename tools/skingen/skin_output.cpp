/*
 * Holds a skin in memory before it is written out: ini sections with their keys and notes, images
 * by name, and raw files. A builder adds an IniFile to a SkinOutput, adds sections to it and
 * chains Set and Note calls on the returned reference; Text then turns the whole ini into one
 * string. Lookups of keys, section kinds and image names ignore case and return the first match.
 */
#include "skingen/skin_output.h"

#include <cctype>
#include <cstdlib>

namespace ostrel::skingen {

std::string Upper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool Section::Is(std::string_view kindWord) const {
    // A prefix test: "Label" matches a section named "LabelHeatValue". An empty word matches any
    // section.
    return name_.size() >= kindWord.size() && SameIgnoringCase(std::string_view(name_).substr(0, kindWord.size()), kindWord);
}

Section& Section::Set(std::string_view key, std::string_view value) {
    // A key already present keeps its place and its first spelling; only the value is replaced, so
    // a key set twice still yields one line.
    for (auto& [k, v] : keys_) {
        if (SameIgnoringCase(k, key)) {
            v = std::string(value);
            return *this;
        }
    }
    keys_.emplace_back(std::string(key), std::string(value));
    return *this;
}

Section& Section::Set(std::string_view key, int value) {
    return Set(key, std::to_string(value));
}

Section& Section::Set(std::string_view key, QColor colour) {
    // The alpha of the colour is dropped.
    return Set(key, std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
                        std::to_string(colour.blue()));
}

Section& Section::Note(std::string_view line) {
    notes_.emplace_back(line);
    return *this;
}

bool Section::Has(std::string_view key) const {
    for (const auto& [k, v] : keys_)
        if (SameIgnoringCase(k, key)) return true;
    return false;
}

std::string Section::Get(std::string_view key) const {
    for (const auto& [k, v] : keys_)
        if (SameIgnoringCase(k, key)) return v;
    return {};
}

int Section::GetInt(std::string_view key, int fallback) const {
    // The fallback stands in only for an absent key. A present value that does not begin with a
    // number gives 0.
    return Has(key) ? std::atoi(Get(key).c_str()) : fallback;
}

Section& IniFile::Add(std::string name) {
    return sections_.emplace_back(std::move(name));
}

const Section* IniFile::Find(std::string_view word) const {
    for (const auto& s : sections_)
        if (s.Is(word)) return &s;
    return nullptr;
}

std::string IniFile::Text() const {
    std::string out =
        "; Drawn and written by tools/skingen (ostrel-skingen). Change the generator\n"
        "; and run it again rather than editing this file by hand.\n";
    // Names, notes and values go out as stored, with nothing escaped.
    for (const auto& s : sections_) {
        out += "\n";
        for (const auto& note : s.notes()) out += "; " + note + "\n";
        out += "[" + s.name() + "]\n";
        for (const auto& [k, v] : s.keys()) out += k + "=" + v + "\n";
    }
    return out;
}

IniFile& SkinOutput::AddIni(std::string fileName) {
    return inis.emplace_back(std::move(fileName));
}

void SkinOutput::AddImage(std::string name, QImage image) {
    images.emplace_back(std::move(name), std::move(image));
}

void SkinOutput::AddFile(std::string name, std::string bytes) {
    files.emplace_back(std::move(name), std::move(bytes));
}

const QImage* SkinOutput::FindImage(std::string_view name) const {
    for (const auto& [n, image] : images)
        if (SameIgnoringCase(n, name)) return &image;
    return nullptr;
}

}  // namespace ostrel::skingen
