/*
 * Fills the table of loader functions, one per element kind, through which skin building reaches
 * the loaders; a new kind needs its entry set here.
 */
#include "skin/element_loaders.h"

#include "skin/button_loader.h"
#include "skin/clock_loader.h"
#include "skin/graph_loader.h"
#include "skin/label_loader.h"
#include "skin/picture_loader.h"
#include "skin/scale_loader.h"

namespace ostrel {

SkinElementLoaders StandardElementLoaders() {
    SkinElementLoaders loaders;
    loaders.labels = LoadLabels;
    loaders.pictures = LoadPictures;
    loaders.graphs = LoadGraphs;
    loaders.clocks = LoadClocks;
    loaders.scales = LoadScales;
    loaders.buttons = LoadButtons;
    return loaders;
}

}  // namespace ostrel
