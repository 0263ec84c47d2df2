/*
 * Checks what the user is told when saving the settings fails. SaveSettingsTelling writes the
 * settings in AppState and remembers in that state whether saving is currently failing, which
 * keeps a run of failures to one message box. A success ends the run, so the next failure is told
 * again. With LogOnly no box appears, yet the state is still marked.
 */
#include "shell/settings_save.h"

#include <gtest/gtest.h>

#include "resources/string_table.h"
#include "shell/app_state.h"
#include "shell/settings_file.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

// A folder that turns read-only and back: the user hears of it once per spell of
// failures, each change tries again, and a success is saved as usual.
TEST(SaveSettingsTelling, TellsOncePerSpellOfFailuresAndTriesAgainEachTime) {
    test::FakeAppPlatform fakes;
    AppState state;
    state.paths.SettingsPath = fakes.SettingsPath();
    state.settings.Skin = "Default/skin.ini";
    const struct {
        bool fails;
        int32_t winPosX;
        int expectedResult;
        // A running total, not a count per step. The failure at 10 opens a box, 20 stays silent,
        // the success at 30 ends the spell, and 40 opens the second box.
        std::size_t boxesAfter;
    } steps[] = {
        {true, 10, 0, 1}, {true, 20, 0, 1}, {false, 30, 1, 1}, {true, 40, 0, 2}, {false, 50, 1, 2},
    };
    int writes = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.winPosX);
        fakes.files.failWrites = step.fails;
        state.settings.WinPosX = step.winPosX;
        EXPECT_EQ(SaveSettingsTelling(state, fakes.platform, SaveFailureNotice::MessageBox),
                  step.expectedResult);
        EXPECT_EQ(fakes.dialogs.messages.size(), step.boxesAfter);
        if (!step.fails) ++writes;
        // Failed attempts do not count here, so the number grows with the successful steps alone.
        EXPECT_EQ(fakes.files.writeCount, writes);
    }
    EXPECT_EQ(fakes.dialogs.messages.back().text, LoadText(UiTexts(), kTextSettingsNotSaved));
    AppSettings loaded;
    LoadSettingsFile(loaded, fakes.files, fakes.SettingsPath());
    // The last step succeeded, so the file holds its position and not one from a failed step.
    EXPECT_EQ(loaded.WinPosX, 50);
}

TEST(SaveSettingsTelling, WhileEndingOnlyTheLogHearsOfAFailure) {
    test::FakeAppPlatform fakes;
    AppState state;
    state.paths.SettingsPath = fakes.SettingsPath();
    fakes.files.failWrites = true;
    EXPECT_EQ(SaveSettingsTelling(state, fakes.platform, SaveFailureNotice::LogOnly), 0);
    EXPECT_TRUE(fakes.dialogs.messages.empty());
    EXPECT_EQ(state.SettingsSaveFailing, 1);
}

}  // namespace
}  // namespace ostrel
