#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/surface.h"
#include "skin/button_element.h"
#include "skin/clock_element.h"
#include "skin/graph_element.h"
#include "skin/label_element.h"
#include "skin/picture_element.h"
#include "skin/scale_element.h"
#include "skin/skin_caches.h"
#include "skin/skin_file_path.h"

namespace ostrel {

struct SkinDocument;
class FontProvider;
class ImageDecoder;
class SkinDiagnostics;

// From the first section whose name begins with "Information".
struct SkinInformation {
    std::string skinName;
    std::string author;
    std::string url;
    std::string description;  // a text file in the skin folder, not the text itself
    Surface icon;             // 16 x 16; empty when the skin has none
    Surface iconVga;          // the same icon in the 16 VGA colours
};

// From the first section whose name begins with "Config".
struct SkinConfig {
    int cycle = 1;            // 250 ms ticks between full redraws; 0 for none
    int maxNetSpeedMode = 0;  // 1: up and down rates share one maximum
};

// From the first section whose name begins with "Background".
struct SkinBackground {
    const Surface* image = nullptr;  // belongs to the image cache; sizes the window
    int transColor = -1;
    std::string name;  // the image as [Background] names it, empty when it names none
};

struct Skin {
    std::string iniPath;
    std::string folder;  // iniPath's folder, ending with a separator
    int shownInterfaceCount = 0;
    uint32_t extraNeeds = 0;               // ExtraNeed bits of every element's function
    std::vector<std::string> sensorNames;  // the Sensor= texts, selectors 1.. in this order
    std::vector<const ElementHeader*> drawOrder;  // into the arrays below
    SkinInformation information;
    SkinConfig config;
    SkinBackground background;
    std::vector<LabelElement> labels;
    std::vector<PictureElement> pictures;
    std::vector<GraphElement> graphs;
    std::vector<ClockElement> clocks;
    std::vector<ScaleElement> scales;
    std::vector<ButtonElement> buttons;
};

struct SkinBuildContext;

// Appends an element for every accepted section of its kind; 0 only when
// memory cannot be had, which fails the build.
using SkinElementLoader = std::function<int(SkinBuildContext& context, Skin& skin)>;

// One loader per element kind, run in this order. A kind without a loader
// loads no elements.
struct SkinElementLoaders {
    SkinElementLoader labels;
    SkinElementLoader pictures;
    SkinElementLoader graphs;
    SkinElementLoader clocks;
    SkinElementLoader scales;
    SkinElementLoader buttons;
};

// What building a skin reads and fills.
struct SkinBuildContext {
    const SkinDocument& document;  // holds the skin's skin.ini while it builds
    SkinFolderTree tree;
    ImageDecoder& decoder;
    FontProvider& fontProvider;
    SkinCaches& caches;
    SkinElementLoaders loaders;
    SkinDiagnostics* diagnostics = nullptr;  // told why sections are rejected, when given
};

// A new Skin from the document of the skin.ini at iniPath, or null when
// memory ran out (missing sections, keys and images never fail a build).
std::unique_ptr<Skin> BuildSkin(SkinBuildContext& context, const std::string& iniPath);

// Frees the skin (when given) and then empties the caches.
void ReleaseSkin(std::unique_ptr<Skin> skin, SkinCaches& caches);

}  // namespace ostrel
