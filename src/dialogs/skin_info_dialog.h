#pragma once
#include <string>

#include "dialogs/link_static.h"
#include "platform/dialogs.h"
#include "skin/skin_file_path.h"

namespace ostrel {

class Shell;
class TextCodec;
struct Skin;

// The skin information dialog (resource 104): the skin's name, author, home page as
// a link, and the text of its description file (looked up like every file a skin
// names, inside the skin folder tree). Resizing widens the link and the text box and
// makes the text box taller. Without a skin it shows its placeholders and nothing
// else. Ends with the id of the control that closed it.
class SkinInfoDialog : public DialogProcedure {
public:
    // `skin` (the active skin, or null) must stay valid while the dialog runs.
    SkinInfoDialog(const Skin* skin, const SkinFolderTree& tree, const TextCodec& codec,
                   Shell& shell)
        : skin_(skin), tree_(tree), codec_(codec), shell_(shell) {}

    void Init(DialogState& dialog) override;
    void Command(DialogState& dialog, int controlId, ControlEvent event) override;
    void Resized(DialogState& dialog) override;
    void PointerOver(DialogState& dialog, int controlId, bool over) override;

private:
    void Fill(DialogState& dialog);

    const Skin* skin_;
    SkinFolderTree tree_;
    const TextCodec& codec_;
    Shell& shell_;
    LinkStatic link_;
    Size recordedClient_;
    Rect recordedLink_;
    Rect recordedDescription_;
};

}  // namespace ostrel
