#pragma once
#include <string>

#include "dialogs/link_static.h"
#include "platform/dialogs.h"
#include "render/surface.h"

namespace ostrel {

class FileSystem;
class Shell;
class TextCodec;

// What the skin information dialog shows of the active skin.
struct SkinInfoSource {
    std::string skinName;
    std::string author;
    std::string url;
    // The skin's description file, already found inside the skin folder tree;
    // empty when the skin names none or names one that does not exist.
    std::string descriptionFile;
    Surface icon;  // the skin's small icon; empty when it has none
};

// The skin information dialog (resource 104): the skin's name, author, home page as
// a link, and its description text. Resizing widens the link and the text box and
// makes the text box taller. Without a skin it shows its placeholders and nothing
// else. Ends with the id of the control that closed it.
class SkinInfoDialog : public DialogProcedure {
public:
    // `skin` may be null; it must stay valid while the dialog runs.
    SkinInfoDialog(const SkinInfoSource* skin, const FileSystem& files, const TextCodec& codec,
                   Shell& shell)
        : skin_(skin), files_(files), codec_(codec), shell_(shell) {}

    void Init(DialogState& dialog) override;
    void Command(DialogState& dialog, int controlId, ControlEvent event) override;
    void Resized(DialogState& dialog) override;
    void PointerOver(DialogState& dialog, int controlId, bool over) override;

private:
    void Fill(DialogState& dialog);

    const SkinInfoSource* skin_;
    const FileSystem& files_;
    const TextCodec& codec_;
    Shell& shell_;
    LinkStatic link_;
    Size recordedClient_;
    Rect recordedLink_;
    Rect recordedDescription_;
};

}  // namespace ostrel
