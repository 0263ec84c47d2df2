/*
 * Opens the skin information and About dialogs modally; each dialog object is a local that lives
 * until RunModal returns.
 */
#include "shell/dialog_commands.h"

#include "dialogs/about_dialog.h"
#include "dialogs/skin_info_dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_templates.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "skin/skin_folders.h"

namespace ostrel {

void RunSkinInfoCommand(AppState& state, AppPlatform& platform) {
    const Skin* skin = state.active.skin.get();
    const SkinFolders& folders = state.paths.skinFolders;
    // The tree needs a folder even without an active skin, and folders.program then takes the
    // place of the one looked up from the skin's own folder.
    const SkinFolderTree tree{platform.files,
                              skin ? SkinFolderHolding(folders, skin->folder) : folders.program};
    SkinInfoDialog procedure(skin, tree, platform.codec, platform.shell);
    platform.dialogs.RunModal(SkinInfoDialogTemplate(state.texts), procedure);
}

void RunAboutCommand(AppPlatform& platform, const UiTexts& texts) {
    AboutDialog procedure(platform.shell);
    platform.dialogs.RunModal(AboutDialogTemplate(texts), procedure);
}

}  // namespace ostrel
