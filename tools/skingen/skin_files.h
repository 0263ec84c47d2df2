#pragma once
#include <QString>
#include <string>
#include <vector>

#include "skingen/skin_output.h"

namespace ostrel::skingen {

// Writes each skin folder below root, replacing what the folder held.
bool WriteSkins(const std::vector<SkinOutput>& skins, const QString& root, std::string* error);

// What differs between the skins and the folders below root: missing,
// changed or extra files. Images compare by their pixels, text by bytes.
std::vector<std::string> CompareSkins(const std::vector<SkinOutput>& skins, const QString& root);

// Faults a skin would show only when the program loads it: a named image
// or file that is not there, a strip whose width does not divide into its
// frames, an element outside the background, a skin switch to nowhere.
std::vector<std::string> CheckSkins(const std::vector<SkinOutput>& skins);

}  // namespace ostrel::skingen
