/*
 * Checks when changed settings are written without the user asking, from the bare decision up to
 * the file. AutosaveDue is driven with one settings record per tick, and its caller has to store
 * what was written in saved. SameChoices is the comparison that overlooks when an interface was
 * last seen. OnAutosaveTick is then run on a whole AppState with fakes, where the window's place
 * and the selections in the store end up in the settings file.
 */
#include "shell/settings_autosave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app_state.h"
#include "shell/settings_file.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::FakeAppPlatform;

// Records made here differ in WinPosX alone, so one number stands for a whole settings state.
AppSettings At(int32_t x) {
    AppSettings settings;
    settings.WinPosX = x;
    return settings;
}

TEST(AutosaveDue, WritesOnlyWhatHasKeptStillForTheQuietTicks) {
    // The due columns below are worked out for two quiet ticks and would have to be rewritten with
    // another count.
    static_assert(kAutosaveQuietTicks == 2);
    struct Case {
        const char* what;
        // With {5, 5, 5, 5} the change is seen at tick 0, ticks 1 and 2 find it unmoved, and the
        // write falls due at tick 2. Any different value starts the count again.
        std::vector<int32_t> ticks;  // the window's left edge at each tick; 0 is saved
        std::vector<bool> due;
    };
    const Case cases[] = {
        {"nothing changes", {0, 0, 0, 0}, {false, false, false, false}},
        {"one change settles", {5, 5, 5, 5}, {false, false, true, false}},
        {"a drag writes its end once",
         {1, 2, 3, 3, 3, 3},
         {false, false, false, false, true, false}},
        {"back before it settled", {5, 5, 0, 0, 0}, {false, false, false, false, false}},
        {"a new move starts the wait again", {5, 5, 6, 6, 6}, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SettingsAutosave autosave;
        autosave.saved = At(0);
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            const AppSettings now = At(c.ticks[i]);
            const bool due = AutosaveDue(autosave, now);
            EXPECT_EQ(due, c.due[i]) << c.what << ", tick " << i;
            // Stands in for the write. From the next tick on, the same settings equal what is
            // saved and are not due again.
            if (due) autosave.saved = now;
        }
    }
}

TEST(SameChoices, IgnoresOnlyWhenAnInterfaceWasLastSeen) {
    AppSettings a;
    a.interfaces[3] = {1, "00:11:22:33:44:55", 1000};
    AppSettings b = a;
    // The time an interface was last seen moves on without the user doing anything, so it must not
    // cause a write by itself.
    b.interfaces[3].lastSeen = 2000;
    EXPECT_TRUE(SameChoices(a, b));
    b.interfaces[3].selected = 0;
    EXPECT_FALSE(SameChoices(a, b));
    b = a;
    b.interfaces[3].macText = "00:11:22:33:44:56";
    EXPECT_FALSE(SameChoices(a, b));
    b = a;
    b.hotkeys.entries[1].key = 70;
    EXPECT_FALSE(SameChoices(a, b));
}

TEST(OnAutosaveTick, WritesTheWindowsPlaceAndTheSelectionsAndTriesAFailedWriteOnlyOnce) {
    FakeAppPlatform fakes;
    AppState state;
    state.paths.SettingsPath = fakes.SettingsPath();
    state.settings.Skin = "Default/skin.ini";
    // Selected before the first tick, so it belongs to the starting state and is no change of its
    // own.
    state.store->drives['D' - 'A'].selected = 1;
    OnAutosaveTick(state, fakes.platform);  // start-up's settings, not written
    fakes.files.failWrites = true;
    fakes.window.Move({120, 90});
    state.store->drives['C' - 'A'].selected = 1;
    // Ten ticks are far more than the two quiet ones, so a retry after the failure would have had
    // time to show.
    for (int tick = 0; tick < 10; ++tick) OnAutosaveTick(state, fakes.platform);
    // The fake counts successful writes only; the failed attempt leaves this at 0.
    EXPECT_EQ(fakes.files.writeCount, 0);
    EXPECT_TRUE(fakes.dialogs.messages.empty());  // no box for a save nobody asked for
    // The failed write counts as tried: the next change is written again.
    fakes.files.failWrites = false;
    for (int tick = 0; tick < 10; ++tick) OnAutosaveTick(state, fakes.platform);
    EXPECT_EQ(fakes.files.writeCount, 0);
    fakes.window.Move({130, 95});
    // Not while a drag holds the window, however long it pauses.
    state.drag.Dragging = 1;
    for (int tick = 0; tick < 10; ++tick) OnAutosaveTick(state, fakes.platform);
    EXPECT_EQ(fakes.files.writeCount, 0);
    state.drag.Dragging = 0;
    for (int tick = 0; tick < 10; ++tick) OnAutosaveTick(state, fakes.platform);
    EXPECT_EQ(fakes.files.writeCount, 1);
    AppSettings saved;
    LoadSettingsFile(saved, fakes.files, fakes.SettingsPath());
    EXPECT_EQ(saved.WinPosX, 130);
    EXPECT_EQ(saved.WinPosY, 95);
    // Drive C was selected while writes failed. A later write carries the whole record, so that
    // selection is not lost.
    EXPECT_EQ(saved.drives['C' - 'A'], 1);
    EXPECT_EQ(saved.drives['D' - 'A'], 1);
    EXPECT_EQ(saved.Skin, "Default/skin.ini");
}

}  // namespace
}  // namespace ostrel
