/*
 * Feeds OnDisplayChange a series of monitor rectangles and checks when it asks for the window's
 * minimised state to be toggled. The state and the settings carry over from one change to the
 * next, so every answer depends on the changes before it. The second test looks at the remembered
 * minimised state itself.
 */
#include "shell/display_change.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

constexpr Rect kStartup{0, 0, 1024, 768};
constexpr Rect kSmaller{0, 0, 800, 600};
constexpr Rect kLarger{0, 0, 1280, 1024};
// Still 1024x768, only shifted right, so it counts as the startup size and must not cause a
// toggle.
constexpr Rect kMovedOrigin{1024, 0, 2048, 768};

struct Change {
    Rect monitor;
    bool toggles;
};

struct DisplayCase {
    const char* name;
    int32_t winView;
    int32_t winMin;
    std::vector<Change> changes;
    int32_t finalWinMin;
};

// Each toggle is carried out as the posted command would: WinMin flips.
TEST(OnDisplayChange, MinimisesATopmostWindowAwayFromTheStartupSize) {
    const DisplayCase cases[] = {
        {"away and back", ViewTopmost, 0, {{kSmaller, true}, {kStartup, true}}, 0},
        {"already minimised stays so", ViewTopmost, 1, {{kSmaller, false}, {kStartup, false}}, 1},
        {"two changes away, then back", ViewTopmost, 0,
         {{kSmaller, true}, {kLarger, false}, {kStartup, false}}, 1},
        {"not topmost", 0, 0, {{kSmaller, false}, {kStartup, false}}, 0},
        {"bottom view", ViewBottom, 0, {{kSmaller, false}, {kStartup, false}}, 0},
        {"the same size twice", ViewTopmost, 0, {{kSmaller, true}, {kSmaller, false}}, 1},
        {"origin moved", ViewTopmost, 0, {{kMovedOrigin, false}, {kStartup, false}}, 0},
    };
    // In the case with two changes away, the first sets WinMin to 1; the second and the return ask
    // for nothing, so the window ends minimised although the startup size is back.
    for (const DisplayCase& c : cases) {
        DisplayChangeState state;
        state.StartupMonitorRect = kStartup;
        AppSettings settings;
        settings.WinView = c.winView;
        settings.WinMin = c.winMin;
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            const int toggle = OnDisplayChange(state, c.changes[i].monitor, settings);
            EXPECT_EQ(toggle, c.changes[i].toggles ? 1 : 0) << c.name << ", change " << i;
            if (toggle) settings.WinMin = settings.WinMin == 0 ? 1 : 0;
            // The last rectangle is recorded even when no toggle is asked for. Comparing right is
            // enough, since the four rectangles differ there: 1024, 800, 1280 and 2048.
            EXPECT_EQ(state.LastMonitorRect.right, c.changes[i].monitor.right) << c.name;
        }
        EXPECT_EQ(settings.WinMin, c.finalWinMin) << c.name;
    }
}

TEST(OnDisplayChange, RecordsTheMinimisedStateOnlyWhenTheSizeLeavesTheStartupOne) {
    DisplayChangeState state;
    state.StartupMonitorRect = kStartup;
    AppSettings settings;
    settings.WinMin = 1;
    // The size is still the startup one, so WinMin = 1 is not recorded yet; the change to 800x600
    // records it.
    OnDisplayChange(state, kMovedOrigin, settings);
    EXPECT_EQ(state.MinimisedBeforeChange, 0);
    OnDisplayChange(state, kSmaller, settings);
    EXPECT_EQ(state.MinimisedBeforeChange, 1);
}

}  // namespace
}  // namespace ostrel
