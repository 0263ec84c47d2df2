/*
 * Merges the samplers behind a skin's labels, pictures and graphs into one set, so a sampler that
 * several elements share is in it once.
 */
#include "skin/skin_samplers.h"

#include "skin/skin.h"

namespace ostrel {

SamplerSet SamplersShownBy(const Skin& skin) {
    // 0 is what CycleFromText gives for "None".
    if (skin.config.cycle == 0) return kNoSamplers;
    SamplerSet set = kNoSamplers;
    for (const LabelElement& label : skin.labels) {
        set |= SamplersOfFunction(label.function, label.selector);
    }
    for (const PictureElement& picture : skin.pictures) {
        set |= SamplersOfFunction(picture.function, picture.selector);
    }
    for (const GraphElement& graph : skin.graphs) {
        set |= SamplersOfFunction(graph.function, graph.selector);
    }
    return set;
}

}  // namespace ostrel
