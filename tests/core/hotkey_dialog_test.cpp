/*
 * Drives HotkeyDialog through a fake dialog host: a HotkeySet goes in, a scripted user clicks and
 * picks, and the set is compared afterwards. The script runs inside RunModal, so checks on the
 * open dialog sit in the user callback, while the state at closing is read from lastState. The
 * dialog works on the caller's set by reference and may change it only when it ends with OK.
 */
#include "dialogs/hotkey_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_dialogs.h"
#include "platform/hotkeys.h"
#include "resources/dialog_templates.h"
#include "platform/key_name_table.h"

namespace ostrel {
namespace {

using test::FakeDialogs;
using test::FakeDialogSession;

constexpr int kCtrlShift = kHotkeyCtrl | kHotkeyShift;

// Row 2 starts unticked and the others ticked, so both states of a row are covered; row 4 has a
// different modifier, which shows whether modifiers survive a save.
HotkeySet SampleSet() {
    HotkeySet set;
    set.enabled = 1;
    set.entries = {
        {{1, kCtrlShift, 191}, {0, kCtrlShift, 226}, {1, kCtrlShift, 116}, {1, kHotkeyAlt, 117}}};
    return set;
}

// The lists show the names in table order, so a table position is also a list selection. An
// unknown code gives -1.
int IndexOf(int32_t key) {
    for (size_t i = 0; i < KeyNameTable.size(); ++i) {
        if (KeyNameTable[i].code == key) return static_cast<int>(i);
    }
    return -1;
}

struct Row {
    bool boxEnabled, boxTicked, listEnabled;
};

// Box and list ids run on from the first row's id, so row r is found by adding r.
std::vector<Row> Rows(FakeDialogSession& s) {
    std::vector<Row> rows;
    for (int r = 0; r < 4; ++r) {
        const ControlState& box = s.control(kHotkeysFirstRowBox + r);
        rows.push_back({box.enabled, box.checked, s.control(kHotkeysFirstRowList + r).enabled});
    }
    return rows;
}

void ExpectRows(const std::vector<Row>& got, const std::vector<Row>& want, const char* when) {
    // Stops this helper before the loop could index past the shorter vector; the calling test
    // itself goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t r = 0; r < got.size(); ++r) {
        EXPECT_EQ(got[r].boxEnabled, want[r].boxEnabled) << when << " row " << r;
        EXPECT_EQ(got[r].boxTicked, want[r].boxTicked) << when << " row " << r;
        EXPECT_EQ(got[r].listEnabled, want[r].listEnabled) << when << " row " << r;
    }
}

TEST(HotkeyDialog, OpensCentredWithEachRowsTickAndKeyAndAllKeyNames) {
    HotkeySet set = SampleSet();
    set.entries[3].key = 1234;  // not a key the table knows
    FakeDialogs dialogs;
    dialogs.user = [](FakeDialogSession& s) { s.PressEscape(); };
    HotkeyDialog dialog(set);
    dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), dialog);
    const DialogState& state = dialogs.lastState;
    EXPECT_TRUE(state.centred);
    EXPECT_TRUE(state.Find(kHotkeysEnable)->checked);
    // The fourth row's key 1234 has no name, so its list falls back to the first entry instead of
    // having no selection.
    const int selections[] = {IndexOf(191), IndexOf(226), IndexOf(116), 0};
    for (int r = 0; r < 4; ++r) {
        const ControlState& list = *state.Find(kHotkeysFirstRowList + r);
        ASSERT_EQ(list.choices.size(), KeyNameTable.size());
        for (size_t i = 0; i < KeyNameTable.size(); ++i) {
            EXPECT_EQ(list.choices[i], KeyNameTable[i].name);
        }
        EXPECT_EQ(list.selection, selections[r]) << r;
        EXPECT_EQ(state.Find(kHotkeysFirstRowBox + r)->checked, set.entries[r].enabled == 1);
    }
}

TEST(HotkeyDialog, RowsFollowTheEnableBoxAndTheirOwnBoxes) {
    // Opening with hotkeys off and opening with them on must lead to the same states once the
    // enable box is ticked.
    for (int enabled : {0, 1}) {
        HotkeySet set = SampleSet();
        set.enabled = enabled;
        FakeDialogs dialogs;
        dialogs.user = [enabled](FakeDialogSession& s) {
            const bool on = enabled == 1;
            // With the enable box off, boxes and lists are all grey, yet the ticks still show the
            // stored flags. Row 2 is unticked, so its list stays grey even when hotkeys are on.
            ExpectRows(Rows(s),
                       {{on, true, on}, {on, false, false}, {on, true, on}, {on, true, on}},
                       "opened");
            // Only the run that opened switched off needs this click; from here on both runs
            // expect the same rows.
            if (!on) s.Click(kHotkeysEnable);
            ExpectRows(
                Rows(s),
                {{true, true, true}, {true, false, false}, {true, true, true}, {true, true, true}},
                "switched on");
            s.Click(kHotkeysFirstRowBox + 2);  // untick row 3: only its list greys
            s.Click(kHotkeysFirstRowBox + 1);  // tick row 2: its list comes on
            ExpectRows(
                Rows(s),
                {{true, true, true}, {true, true, true}, {true, false, false}, {true, true, true}},
                "rows changed");
            s.Click(kHotkeysEnable);
            // Switching off greys the rows but must not clear their ticks, or the state could not
            // come back on the next click.
            ExpectRows(Rows(s),
                       {{false, true, false},
                        {false, true, false},
                        {false, false, false},
                        {false, true, false}},
                       "switched off");
            s.Click(kHotkeysEnable);
            ExpectRows(
                Rows(s),
                {{true, true, true}, {true, true, true}, {true, false, false}, {true, true, true}},
                "switched on again");
            s.PressEscape();
        };
        HotkeyDialog dialog(set);
        dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), dialog);
    }
}

TEST(HotkeyDialog, OkStoresTicksAndKeysKeepingModifiersCancelChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(FakeDialogSession&)> finish;
        int result;
        bool stored;
    } cases[] = {
        {"ok", [](FakeDialogSession& s) { s.Click(kIdOk); }, kIdOk, true},
        {"enter", [](FakeDialogSession& s) { s.PressEnter(); }, kIdOk, true},
        {"cancel", [](FakeDialogSession& s) { s.Click(kIdCancel); }, 0, false},
        {"escape", [](FakeDialogSession& s) { s.PressEscape(); }, 0, false},
    };
    for (const Case& c : cases) {
        const HotkeySet original = SampleSet();
        HotkeySet set = original;
        // Only the opened set gets the unknown key, while `original` keeps 117. A cancelled dialog
        // must therefore leave 1234 in place, although the list showed another key.
        set.entries[3].key = 1234;  // opens with "A"
        const HotkeySet opened = set;
        FakeDialogs dialogs;
        // The same edits are made before each way of finishing, so the finish alone decides
        // whether they are stored.
        dialogs.user = [&](FakeDialogSession& s) {
            // Row 2 goes from off to on and the next click takes row 1 from on to off, which
            // covers both directions.
            s.Click(kHotkeysFirstRowBox + 1);
            s.Click(kHotkeysFirstRowBox + 0);
            s.Pick(kHotkeysFirstRowList + 2, IndexOf(121));  // F10
            c.finish(s);
        };
        HotkeyDialog dialog(set);
        EXPECT_EQ(dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), dialog), c.result) << c.name;
        if (!c.stored) {
            EXPECT_EQ(set, opened) << c.name;
            continue;
        }
        // Starting from the untouched sample makes the comparison cover the modifiers too: row 4
        // must still have Alt although its key changes. Its key becomes 65 because OK stores what
        // the list shows, even where the user picked nothing.
        HotkeySet want = original;
        want.entries[0].enabled = 0;
        want.entries[1].enabled = 1;
        want.entries[2].key = 121;
        want.entries[3].key = 65;  // "A"
        EXPECT_EQ(set, want) << c.name;
    }
}

TEST(HotkeyDialog, SwitchedOffKeepsEveryEntrysOwnFlagAndKey) {
    HotkeySet set = SampleSet();
    const HotkeySet before = set;
    FakeDialogs dialogs;
    dialogs.user = [](FakeDialogSession& s) {
        s.Click(kHotkeysEnable);
        s.Click(kIdOk);
    };
    HotkeyDialog dialog(set);
    EXPECT_EQ(dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), dialog), kIdOk);
    // Only the set's own switch may change. Greyed rows are still saved with their flags and keys,
    // so switching hotkeys on later brings back the same choice.
    HotkeySet want = before;
    want.enabled = 0;
    EXPECT_EQ(set, want);
}

}  // namespace
}  // namespace ostrel
