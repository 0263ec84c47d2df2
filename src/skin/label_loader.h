#pragma once

namespace ostrel {

struct Skin;
struct SkinBuildContext;

// Appends a LabelElement for every accepted "Label" section of the document;
// a section with an unknown function or style, a bad selector, a style the
// function cannot be drawn in, or a format its style does not admit is
// dropped. Returns 1: the element array is the only thing it allocates.
int LoadLabels(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
