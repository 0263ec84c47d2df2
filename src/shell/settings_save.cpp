/*
 * Writes the current settings record to its file and reports only the first of a run of failures,
 * with SettingsSaveFailing in the shared state remembering between calls that it has been told.
 */
#include "shell/settings_save.h"

#include <string>

#include "platform/diagnostics.h"
#include "resources/string_table.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/program_messages.h"
#include "shell/settings_file.h"

namespace ostrel {

int SaveSettingsTelling(AppState& state, AppPlatform& platform, SaveFailureNotice notice) {
    const std::string& path = state.paths.SettingsPath;
    if (SaveSettingsFile(state.settings, platform.files, path)) {
        state.SettingsSaveFailing = 0;
        return 1;
    }
    if (state.SettingsSaveFailing) return 0;
    // Set before anything is reported, so the flag already holds while the message box is open.
    state.SettingsSaveFailing = 1;
    const UiTexts& texts = state.texts;
    platform.diagnostics.Problem(FillIn(
        texts.Translate("the settings could not be saved to %s (the folder is read-only or full, "
                        "or the file is too large to rewrite); the file is left as it was"),
        {path}));
    // The diagnostic line above is written either way; notice decides only about the box.
    if (notice == SaveFailureNotice::MessageBox) {
        ProgramMessageBox(platform.dialogs, texts, LoadText(texts, kTextSettingsNotSaved),
                          MessageIcon::Warning);
    }
    return 0;
}

}  // namespace ostrel
