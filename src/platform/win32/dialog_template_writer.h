#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace ostrel {

// The window class of a control kind as a dialog template names it: one of the
// predefined class ordinals (button 0x80, edit 0x81, static 0x82, combo box 0x85),
// with the control's styles.
struct ControlClass {
    uint16_t ordinal = 0;
    uint32_t style = 0;
};
ControlClass ControlClassOf(ControlKind kind);

// The styles of the dialog window itself: a modal frame for Fixed, a sizing
// border for Resizable, with the template's font in either case.
uint32_t DialogStyleOf(const DialogTemplate& dialog);

// The dialog as an extended dialog template (DLGTEMPLATEEX and one
// DLGITEMTEMPLATEEX per control) for DialogBoxIndirectParamW. Empty when the
// template holds something the format cannot carry (more than 65535 controls,
// a position or size outside 16 bits, a font size that is not a positive 16-bit
// value).
std::vector<uint8_t> WriteDialogTemplate(const DialogTemplate& dialog);

// A multi-line edit control breaks lines only at CR LF; the program's texts
// break them with LF alone.
std::string TextBoxLines(std::string_view text);

}  // namespace ostrel
