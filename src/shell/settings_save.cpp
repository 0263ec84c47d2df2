#include "shell/settings_save.h"

#include <cstdio>
#include <string>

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
    state.SettingsSaveFailing = 1;
    std::fprintf(stderr,
                 "ostrel-monitor: the settings could not be saved to %s (the folder is "
                 "read-only or full, or the file is too large to rewrite); the file is left "
                 "as it was\n",
                 path.c_str());
    if (notice == SaveFailureNotice::MessageBox) {
        ProgramMessageBox(platform.dialogs, LoadText(kTextSettingsNotSaved), MessageIcon::Warning);
    }
    return 0;
}

}  // namespace ostrel
