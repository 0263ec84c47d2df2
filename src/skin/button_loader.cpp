/*
 * Reads the button sections of a skin into skin.buttons. LoadElementSections walks the sections
 * and hands ReadButton a fresh element for each; a result of 0 discards that element, so it may be
 * left half filled on rejection.
 */
#include "skin/button_loader.h"


#include "skin/element_rules.h"
#include "skin/element_sections.h"
#include "skin/skin_text_limit.h"

namespace ostrel {
namespace {

int ReadButton(SkinBuildContext& context, Skin& skin, int handle, int index,
               ButtonElement& button) {
    const SkinDocument& document = context.document;
    ReadElementHeader(document, handle, index, button);
    const char* function = GetString(document, "Function", handle, nullptr);
    if (function == nullptr) return RejectSection(context, handle, SectionFault::FunctionMissing);
    // On success this has also stored the code in button.function, which the SkinChange test below
    // relies on.
    if (!FindFunctionCode(function, kUseButton, button.function)) {
        return RejectSection(context, handle, SectionFault::FunctionUnknown);
    }
    // A button whose image does not load stays: never drawn, never hit.
    button.image = LoadElementImage(context, skin, handle, "Bitmap");
    const Point at = ReadElementPosition(document, handle);
    button.x = at.x;
    button.y = at.y;
    if (button.function == FunctionCode::SkinChange) {
        button.targetSkin = std::string(SkinTextPrefix(GetString(document, "Skin", handle, ""),
                                                       document.encoding, kSkinTextLimit));
        // Tested after the text is cut to the limit, so what counts is the name as stored. A
        // missing key arrives here as the empty default and is rejected too.
        if (button.targetSkin.empty()) {
            return RejectSection(context, handle, SectionFault::SkinChangeWithoutSkin);
        }
    }
    button.state = ButtonState::Normal;
    return 1;
}

}  // namespace

int LoadButtons(SkinBuildContext& context, Skin& skin) {
    return LoadElementSections(context, skin, "Button", skin.buttons, ReadButton);
}

}  // namespace ostrel
