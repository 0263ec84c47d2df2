#pragma once
#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "base/surface.h"
#include "skin/element_header.h"
#include "skin/skin_diagnostics.h"

namespace ostrel {

struct Skin;
struct SkinBuildContext;
struct SkinDocument;

// The rules every element loader follows. The readers that may reject return
// 1 when the section passes and 0 when it is to be dropped.

// Tells the build's diagnostics, when it has any, why the section is dropped.
// Returns 0, the result of a reader that rejects.
int RejectSection(const SkinBuildContext& context, int handle, SectionFault fault);

// index as given; zOrder from ZOrder, default 0.
void ReadElementHeader(const SkinDocument& document, int handle, int index, ElementHeader& header);

// Xpos and Ypos, default 0, pixels from the background's top left corner.
Point ReadElementPosition(const SkinDocument& document, int handle);

// Cpu: absent gives -1 (the whole system), "Total" 0, else its integer value;
// outside 0 to MaxCounterProcessors (256) rejects.
int ReadCpuSelector(const SkinDocument& document, int handle, int& cpu);

// Interface, default 1; outside 1 to 20 rejects. A number that passes raises
// the skin's shownInterfaceCount at once, even if the section is rejected for
// another reason afterwards.
int ReadInterfaceSelector(const SkinDocument& document, int handle, Skin& skin, int& number);

// Disk, default 1; outside 1 to 26 rejects.
int ReadDiskSelector(const SkinDocument& document, int handle, int& number);

// Alpha: absent gives 255, 256 and above 255; 0 or less rejects.
int ReadElementAlpha(const SkinDocument& document, int handle, int& alpha);

// An ARGB colour from a colour value (red in the low byte) and an alpha.
uint32_t MakeArgb(int colour, int alpha);

// Tells the build's diagnostics, when it has any, that the file `name` named
// by `key` did not load, and whether it is there at all.
void ReportFileNotLoaded(const SkinBuildContext& context, std::string_view folder, int handle,
                         std::string_view key, const char* name);

// The image named by the key (or its "Image" spelling), without mask or key
// colour; null when absent or not loadable (which the diagnostics hear of).
const Surface* LoadElementImage(SkinBuildContext& context, const Skin& skin, int handle,
                                std::string_view key);

}  // namespace ostrel
