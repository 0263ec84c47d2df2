#pragma once
#include <memory>
#include <string>

#include "skinshot_options.h"

namespace ostrel {

class FontProvider;
class ImageDecoder;
class SkinDiagnostics;
struct Skin;
struct SkinCaches;
struct SkinDocument;
enum class SkinTextEncoding : int;

// The folder whose tree the skin's files are looked up in: the nearest folder
// named "skin" (any case) above the skin's own folder, as the program keeps
// its skins; without one, the folder that holds the skin's folder. Ends
// with '/'.
std::string SkinTreeRootFor(const std::string& skinFolder);

// The skin.ini named on the command line as an absolute path: 1, or 0 with
// `problem`.
int AbsoluteIniPath(const std::string& given, std::string& path, std::string& problem);

// The text of the skin.ini at `iniPath`, read as the monitor reads it (UTF-8
// or Shift_JIS, LF line ends), and the encoding it was read in: 1, or 0 with
// `problem`.
int ReadSkinIniText(const std::string& iniPath, std::string& text, SkinTextEncoding& encoding,
                    std::string& problem);

// The skin of `document`, read from `iniPath`, with its images and fonts;
// the loaders tell `diagnostics`, when given, why they reject a section.
// Null with `problem` when it cannot be built.
std::unique_ptr<Skin> BuildSkinOf(const SkinDocument& document, const std::string& iniPath,
                                  SkinCaches& caches, ImageDecoder& decoder, FontProvider& fonts,
                                  SkinDiagnostics* diagnostics, std::string& problem);

// Builds the skin, fills the store (sampled live, or from the values file),
// composes one full frame and writes it as a PNG. Needs a QGuiApplication.
// 1, or 0 with `problem` saying why in one line.
int RunSkinshot(const SkinshotOptions& options, std::string& problem);

// Samples this machine for options.ticks ticks and gives every value in the
// values-file format, as ListValues writes it.
std::string LiveValuesText(const SkinshotOptions& options);

}  // namespace ostrel
