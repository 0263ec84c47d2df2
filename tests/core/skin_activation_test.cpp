/*
 * Switches skins on a fake platform and checks what the program state, window, tray, messages and
 * log hold afterwards. ActivateSkin takes the skin from the settings, or from the command line for
 * this run, and falls back to the default skin when it cannot be shown. A success sets the window
 * size, redraw cycle, back buffer, tray icon, samplers, needed readings and watched files
 * together. Histories in the metric store outlive a switch as long as their sampler keeps running.
 * ReleaseActiveSkin undoes the skin, its frame and its image cache.
 */
#include "shell/skin_activation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_watcher.h"
#include "resources/string_table.h"
#include "shell/app_state.h"
#include "skin/skin_folders.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::AddSkin;
using test::FakeAppPlatform;
using test::TestSkin;

// A program ready to activate skins: the fakes and the state live as long as the test, so several
// activations in a row see what the earlier ones left behind.
struct Activation {
    FakeAppPlatform fakes;
    AppState state;

    Activation() {
        state.paths.skinFolders = SkinFoldersOf(fakes.shell.exeFolder, fakes.shell.dataFolder);
        // The icon is in the tray before a skin is activated, as activation changes an icon that
        // is already there. Plain red sets it apart from the icon of a test skin.
        state.tray.TrayIconOwn = Surface(16, 16, 0xFFFF0000);
        fakes.tray.Add(state.tray.TrayIconOwn, "Ostrel Monitor");
    }
    int Activate(const std::string& setting) {
        // ActivateSkin has no parameter for the skin; it reads this setting and may rewrite it
        // when it falls back.
        state.settings.Skin = setting;
        return ActivateSkin(state, fakes.platform);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const MessageRequest& m : fakes.dialogs.messages) texts.push_back(m.text);
        return texts;
    }
};

// One start with a set of installed skins. A skin of size {0, 0} is one whose background image is
// missing.
struct ActivationCase {
    const char* name;
    std::vector<TestSkin> skins;
    const char* setting;
    // 1 also when the default skin had to step in; 0 only when that one fails as well.
    int result;
    std::vector<int> messages;
    // A fallback replaces the setting even if the default cannot be shown either. A skin that is
    // found keeps the spelling the user gave, with its backslashes and letter case.
    const char* settingAfter;
    bool skinActive;
};

TEST(ActivateSkin, FallsBackToTheDefaultSkinWithItsMessages) {
    const TestSkin defaultSkin{"Default", {200, 100}};
    const TestSkin blue{"Group/Blue", {300, 150}};
    const ActivationCase cases[] = {
        {"named skin",
         {defaultSkin, blue},
         "Group/Blue/skin.ini",
         1,
         {},
         "Group/Blue/skin.ini",
         true},
        {"backslashes and another case",
         {defaultSkin, blue},
         "group\\BLUE\\Skin.ini",
         1,
         {},
         "group\\BLUE\\Skin.ini",
         true},
        {"missing folder",
         {defaultSkin},
         "Gone/skin.ini",
         1,
         {kTextSkinNotFound},
         "Default/skin.ini",
         true},
        {"leaving the skin folder",
         {defaultSkin},
         "../../etc/skin.ini",
         1,
         {kTextSkinNotFound},
         "Default/skin.ini",
         true},
        {"empty setting", {defaultSkin}, "", 1, {kTextSkinNotFound}, "Default/skin.ini", true},
        {"no default either",
         {},
         "Gone/skin.ini",
         0,
         {kTextSkinNotFound, kTextSkinLoadFailed},
         "Default/skin.ini",
         false},
        {"background missing",
         {defaultSkin, {"NoImage", {0, 0}}},
         "NoImage/skin.ini",
         1,
         {kTextSkinNotFound},
         "Default/skin.ini",
         true},
        {"the default's background missing too",
         {{"Default", {0, 0}}, {"NoImage", {0, 0}}},
         "NoImage/skin.ini",
         0,
         {kTextSkinNotFound, kTextSkinLoadFailed},
         "Default/skin.ini",
         false},
    };
    for (const ActivationCase& c : cases) {
        // A fresh fixture per case, since messages, settings and the active skin would otherwise
        // carry over.
        Activation a;
        for (const TestSkin& skin : c.skins) AddSkin(a.fakes, skin);
        EXPECT_EQ(a.Activate(c.setting), c.result) << c.name;
        std::vector<std::string> expected;
        for (int id : c.messages) expected.push_back(LoadText(UiTexts(), id));
        EXPECT_EQ(a.Messages(), expected) << c.name;
        EXPECT_EQ(a.state.settings.Skin, c.settingAfter) << c.name;
        // After a complete failure there must be no half-loaded skin left to draw.
        EXPECT_EQ(a.state.active.skin != nullptr, c.skinActive) << c.name;
    }
}

TEST(ActivateSkin, FindsASkinOfTheUsersFolderAndItsImagesThere) {
    Activation a;
    AddSkin(a.fakes, {"Default", {200, 100}});
    AddSkin(a.fakes, {"Mine", {90, 60}}, a.fakes.UserSkinRoot());
    // Default is installed as well, so a failed lookup would show as a width of 200 and a message
    // instead of 90 and none.
    ASSERT_EQ(a.Activate("Mine/skin.ini"), 1);
    EXPECT_EQ(a.state.active.skin->iniPath, a.fakes.UserSkinRoot() + "Mine/skin.ini");
    EXPECT_EQ(a.fakes.window.rect.width(), 90);
    EXPECT_TRUE(a.fakes.dialogs.messages.empty());
}

TEST(ActivateSkin, MessagesCarryTheProgramCaptionAndTheirIcons) {
    Activation a;
    // No skin is installed at all, so this one call gives both messages: first the chosen skin,
    // then the default.
    a.Activate("Gone/skin.ini");
    ASSERT_EQ(a.fakes.dialogs.messages.size(), 2u);
    const MessageRequest& notFound = a.fakes.dialogs.messages[0];
    const MessageRequest& failed = a.fakes.dialogs.messages[1];
    EXPECT_EQ(notFound.caption, "Ostrel Monitor");
    EXPECT_EQ(notFound.icon, MessageIcon::Information);
    EXPECT_EQ(failed.caption, "Ostrel Monitor");
    EXPECT_EQ(failed.icon, MessageIcon::Warning);
    EXPECT_FALSE(notFound.centreOverOwner);
}

TEST(ActivateSkin, SizesTheWindowTakesTheCycleAndMakesTheFrame) {
    struct Case {
        const char* cycle;
        // Counted in steps of 250: 500 gives 2 and 1000 gives 4. None gives 0, which means the
        // skin is not redrawn.
        int redrawCycle;
    };
    for (const Case& c : {Case{"None", 0}, Case{"250", 1}, Case{"500", 2}, Case{"1000", 4}}) {
        Activation a;
        AddSkin(a.fakes, {"Default", {120, 80}, 0xFF102030, false, c.cycle});
        ASSERT_EQ(a.Activate("Default/skin.ini"), 1);
        EXPECT_EQ(a.fakes.window.rect.width(), 120);
        EXPECT_EQ(a.fakes.window.rect.height(), 80);
        EXPECT_EQ(a.state.tick.RedrawCycle, c.redrawCycle) << c.cycle;
        // The frame is made during activation at the size of the background, ready for the first
        // drawing.
        EXPECT_EQ(a.state.active.backBuffer.frame.width, 120);
        EXPECT_NE(a.state.active.backBuffer.canvas, nullptr);
    }
}

TEST(ActivateSkin, ASkinThatCannotBeShownGivesWayToTheDefaultAndSaysWhyOnOneLine) {
    struct Case {
        const char* name;
        // The user sees the same box in the four cases; the reason goes to the log line only.
        const char* ini;  // NoImage/skin.ini; "" for none
        bool imageFile;   // a background.png that does not decode
        const char* why;
    } cases[] = {
        {"no such file", "", false, "there is no such file"},
        {"background missing", "[Background]\nBitmap=background.png\n", false,
         "its background image 'background.png' is missing"},
        {"background not an image", "[Background]\nBitmap=background.png\n", true,
         "its background image 'background.png' cannot be decoded"},
        {"not a skin at all", "just some text\n", false, "it names no background image"},
    };
    for (const Case& c : cases) {
        Activation a;
        AddSkin(a.fakes, {"Default", {200, 100}});
        const std::string folder = a.fakes.SkinRoot() + "NoImage/";
        if (c.ini[0] != '\0') a.fakes.files.files[folder + "skin.ini"] = c.ini;
        // The file exists but holds no picture, which must be reported as undecodable and not as
        // missing.
        if (c.imageFile) a.fakes.files.files[folder + "background.png"] = "not a picture";
        EXPECT_EQ(a.Activate("NoImage/skin.ini"), 1) << c.name;
        EXPECT_EQ(a.Messages(), std::vector<std::string>{LoadText(UiTexts(), kTextSkinNotFound)})
            << c.name;
        EXPECT_EQ(a.state.settings.Skin, "Default/skin.ini") << c.name;
        EXPECT_EQ(a.state.active.skin->iniPath, a.fakes.SkinRoot() + "Default/skin.ini");
        EXPECT_EQ(a.fakes.window.rect.width(), 200) << c.name;
        // One line for the whole event: the reason and the fallback are told together, and the
        // default adds no problem of its own.
        ASSERT_EQ(a.fakes.diagnostics.problems.size(), 1u) << c.name;
        EXPECT_EQ(a.fakes.diagnostics.problems[0], "skin '" + folder +
                                                       "skin.ini' cannot be shown: " + c.why +
                                                       "; showing the default skin instead")
            << c.name;
    }
}

// No drawing surface can be made, for the chosen skin nor the default.
TEST(ActivateSkin, WithoutAnyDrawableSkinSaysSoTwiceAndKeepsNothing) {
    Activation a;
    AddSkin(a.fakes, {"Default", {200, 100}});
    AddSkin(a.fakes, {"Other", {90, 60}});
    // Both skins are complete on disk, so the failure comes from making the canvas and not from
    // reading files.
    a.fakes.canvases.fail = true;
    EXPECT_EQ(a.Activate("Other/skin.ini"), 0);
    EXPECT_EQ(a.state.active.skin, nullptr);
    EXPECT_TRUE(a.state.active.backBuffer.frame.empty());
    // The first entry concerns the chosen skin, the second the default, worded as "cannot be shown
    // either".
    ASSERT_EQ(a.fakes.diagnostics.problems.size(), 2u);
    EXPECT_EQ(a.fakes.diagnostics.problems[1],
              "the default skin '" + a.fakes.SkinRoot() +
                  "Default/skin.ini' cannot be shown either: no drawing surface of its "
                  "background's size can be made");
}

TEST(ActivateSkin, TheCommandLinesSkinStandsForThisRunOnly) {
    Activation a;
    AddSkin(a.fakes, {"Default", {200, 100}});
    AddSkin(a.fakes, {"Saved", {150, 50}});
    // A skin folder of the user's work, outside the skin folders.
    AddSkin(a.fakes, {"Work/Trial", {90, 60}}, "/home/user/");
    // A full path, used as it is and not looked up below the skin folders.
    a.state.commandLineSkin = "/home/user/Work/Trial/skin.ini";
    // The setting this run began with. As long as the setting still has this value, the skin from
    // the command line goes first; another value means the user has picked one.
    a.state.skinSettingAtStart = "Saved/skin.ini";
    ASSERT_EQ(a.Activate("Saved/skin.ini"), 1);
    EXPECT_EQ(a.state.active.skin->iniPath, "/home/user/Work/Trial/skin.ini");
    EXPECT_EQ(a.fakes.window.rect.width(), 90);
    // The trial skin must not reach the setting, or the next save would make it permanent.
    EXPECT_EQ(a.state.settings.Skin, "Saved/skin.ini");
    // A reload (F5) keeps it; a skin the user picks ends it.
    ASSERT_EQ(ActivateSkin(a.state, a.fakes.platform), 1);
    EXPECT_EQ(a.fakes.window.rect.width(), 90);
    ASSERT_EQ(a.Activate("Default/skin.ini"), 1);
    EXPECT_EQ(a.fakes.window.rect.width(), 200);
    // Cleared by the pick, so choosing Saved again later would really show Saved.
    EXPECT_EQ(a.state.commandLineSkin, "");
    EXPECT_TRUE(a.fakes.diagnostics.problems.empty());
}

TEST(ActivateSkin, ACommandLineSkinThatFailsShowsTheDefaultAndLeavesTheSettingAlone) {
    Activation a;
    AddSkin(a.fakes, {"Default", {200, 100}});
    AddSkin(a.fakes, {"Broken", {0, 0}}, "/tmp/");
    a.state.commandLineSkin = "/tmp/Broken/skin.ini";
    a.state.skinSettingAtStart = "Saved/skin.ini";
    ASSERT_EQ(a.Activate("Saved/skin.ini"), 1);
    EXPECT_EQ(a.state.active.skin->iniPath, a.fakes.SkinRoot() + "Default/skin.ini");
    // An ordinary skin that fails has its setting replaced by the default. Here the saved skin was
    // never tried, so its setting has to stay.
    EXPECT_EQ(a.state.settings.Skin, "Saved/skin.ini");
    EXPECT_EQ(a.Messages(), std::vector<std::string>{LoadText(UiTexts(), kTextSkinNotFound)});
    ASSERT_EQ(a.fakes.diagnostics.problems.size(), 1u);
    EXPECT_NE(a.fakes.diagnostics.problems[0].find("/tmp/Broken/skin.ini"), std::string::npos);
}

TEST(ActivateSkin, SaysWhichSkinItShowsInTheSystemsOwnPathForm) {
    Activation a;
    // Only text meant for the user takes this separator; iniPath is checked below to keep its
    // forward slashes.
    a.fakes.files.separator = '\\';
    AddSkin(a.fakes, {"Default", {200, 100}});
    AddSkin(a.fakes, {"Broken", {0, 0}});
    ASSERT_EQ(a.Activate("Broken/skin.ini"), 1);
    std::string root = a.fakes.SkinRoot();
    std::replace(root.begin(), root.end(), '/', '\\');
    ASSERT_EQ(a.fakes.diagnostics.problems.size(), 1u);
    // rfind with position 0 can match at the start only, so this is a test for the prefix; the
    // reason that follows is left open.
    EXPECT_EQ(a.fakes.diagnostics.problems[0].rfind("skin '" + root + "Broken\\skin.ini' ", 0), 0u)
        << a.fakes.diagnostics.problems[0];
    // The last entry names the skin really shown, here the default and not the broken one that was
    // asked for.
    EXPECT_EQ(a.fakes.diagnostics.found.back(), "skin: " + root + "Default\\skin.ini");
    // Inside, the program keeps its own form.
    EXPECT_EQ(a.state.active.skin->iniPath, a.fakes.SkinRoot() + "Default/skin.ini");
}

TEST(ActivateSkin, KeepsTheWindowAtItsCornerOfTheWorkArea) {
    struct Case {
        // Top left corner of the 200 by 100 window just before the larger skin is activated.
        const char* name;
        Point at;
        Size next;
        Point expected;
    };
    // At (800, 600) the small window ends at 1000 and 700. Those edges are kept, so a 300 by 150
    // skin starts at 1000 - 300 = 700 and 700 - 150 = 550. Near the top left the origin is kept
    // instead. For 1500 by 900 the same sum would give a negative start, and the window is held at
    // (0, 0) so that its top left stays visible.
    const Case cases[] = {
        {"bottom right grows", {800, 600}, {300, 150}, {700, 550}},
        {"top left grows", {10, 20}, {300, 150}, {10, 20}},
        {"larger than the monitor", {800, 600}, {1500, 900}, {0, 0}},
    };
    for (const Case& c : cases) {
        Activation a;
        AddSkin(a.fakes, {"Small", {200, 100}});
        AddSkin(a.fakes, {"Large", c.next});
        a.Activate("Small/skin.ini");
        a.fakes.window.Move(c.at);
        ASSERT_EQ(a.Activate("Large/skin.ini"), 1) << c.name;
        EXPECT_EQ(a.fakes.window.rect.left, c.expected.x) << c.name;
        EXPECT_EQ(a.fakes.window.rect.top, c.expected.y) << c.name;
        EXPECT_EQ(a.fakes.window.rect.width(), c.next.width) << c.name;
    }
}

TEST(ActivateSkin, TheTrayShowsTheSkinIconOrTheProgramsOwn) {
    Activation a;
    AddSkin(a.fakes, {"WithIcon", {200, 100}, 0xFF000000, true});
    AddSkin(a.fakes, {"Plain", {200, 100}});
    const Surface& own = a.state.tray.TrayIconOwn;

    ASSERT_EQ(a.Activate("WithIcon/skin.ini"), 1);
    EXPECT_EQ(a.fakes.tray.icon.pixels, test::TestSkinIcon().pixels);
    EXPECT_EQ(a.state.tray.TrayIconCurrent.pixels, test::TestSkinIcon().pixels);

    // Going from a skin with an icon to one without must bring the program's icon back, and not
    // leave the previous skin's icon standing.
    ASSERT_EQ(a.Activate("Plain/skin.ini"), 1);
    EXPECT_EQ(a.fakes.tray.icon.pixels, own.pixels);
    EXPECT_EQ(a.state.tray.TrayIconCurrent.pixels, own.pixels);
    EXPECT_EQ(a.fakes.tray.tip, "Ostrel Monitor");
}

TEST(ActivateSkin, SamplesWhatTheSkinShowsAndStartsTheHistoriesOfWhatItBeginsToShow) {
    const std::string cpuAndMemory =
        "[LabelCpu]\nFunction=CpuUsage\n[PictureMemory]\nFunction=MemoryUsed%\n"
        "Bitmap=memory.png\n";
    // Shares only the CPU reading with the other text. The label with Cpu=1 adds the sampler for
    // single processors.
    const std::string cpuAndNetwork =
        "[LabelCpu]\nFunction=CpuUsage\n[PictureUp]\nFunction=NetworkUp\nInterface=1\n"
        "Bitmap=up.png\n[LabelCore]\nFunction=CpuUsage\nCpu=1\n";
    Activation a;
    const auto addSkin = [&a](const char* name, const char* cycle, const std::string& sections) {
        AddSkin(a.fakes, {name, {20, 20}, 0xFF000000, false, cycle});
        // Appended after AddSkin, which has already written the skin.ini with its background and
        // cycle.
        a.fakes.files.files[a.fakes.SkinRoot() + name + "/skin.ini"] += sections;
    };
    addSkin("A", "250", cpuAndMemory);
    addSkin("B", "250", cpuAndNetwork);
    // The same sections as B, so a difference in samplers can only come from the cycle None.
    addSkin("Still", "None", cpuAndNetwork);
    MetricStore& store = *a.state.store;
    ASSERT_EQ(a.Activate("A/skin.ini"), 1);
    EXPECT_EQ(a.state.tick.SkinSamplers, kSamplerCpu | kSamplerMemory);
    // Index 3 is just a place to leave a mark: if the value is still there after a switch, the
    // history was not started again.
    store.cpuHistory[3] = 40;
    store.physicalUsedHistory[3] = 50.0;
    // The selection is the user's choice and no reading; it has to survive when the interface's
    // history is cleared.
    store.interfaces[0].selected = 1;
    store.interfaces[0].upHistory[3] = 700.0;

    // The CPU goes on; the interfaces, which A did not show, start afresh.
    ASSERT_EQ(a.Activate("B/skin.ini"), 1);
    EXPECT_EQ(a.state.tick.SkinSamplers, kSamplerCpu | kSamplerInterfaces | kSamplerProcessors);
    EXPECT_EQ(store.cpuHistory[3], 40);
    EXPECT_EQ(store.physicalUsedHistory[3], 50.0);  // no longer sampled, left alone
    EXPECT_FALSE(HasValue(store.interfaces[0].upHistory[3]));
    EXPECT_EQ(store.interfaces[0].selected, 1);

    // Loading the same skin again keeps every history.
    store.interfaces[0].upHistory[3] = 800.0;
    // The interfaces were already being sampled, so this reload does not count as beginning to
    // show them.
    ASSERT_EQ(a.Activate("B/skin.ini"), 1);
    EXPECT_EQ(store.interfaces[0].upHistory[3], 800.0);

    // A skin that never redraws shows nothing and samples nothing; what it
    // stopped starts again with the next skin that shows it.
    ASSERT_EQ(a.Activate("Still/skin.ini"), 1);
    EXPECT_EQ(a.state.tick.SkinSamplers, kNoSamplers);
    ASSERT_EQ(a.Activate("A/skin.ini"), 1);
    // Still stopped the CPU sampler, so the 40 kept until now would sit next to new readings with
    // a gap between. The history is emptied when A starts it again; -1 marks a slot without a CPU
    // value.
    EXPECT_EQ(store.cpuHistory[3], -1);
    EXPECT_FALSE(HasValue(store.physicalUsedHistory[3]));
}

TEST(ReleaseActiveSkin, LeavesNoSkinFrameOrCachedImage) {
    Activation a;
    AddSkin(a.fakes, {"Default", {200, 100}});
    ASSERT_EQ(a.Activate("Default/skin.ini"), 1);
    // Shows that activation really cached an image; otherwise the empty cache at the end would
    // prove nothing.
    ASSERT_FALSE(a.state.active.caches.images.entries.empty());
    ReleaseActiveSkin(a.state.active);
    EXPECT_EQ(a.state.active.skin, nullptr);
    EXPECT_EQ(a.state.active.backBuffer.canvas, nullptr);
    EXPECT_TRUE(a.state.active.caches.images.entries.empty());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Keeps the list from the latest Watch call. A call replaces the earlier list, so an empty list
// means that nothing is watched any more.
class RecordingWatcher final : public FileWatcher {
public:
    std::vector<std::string> files;
    int watches = 0;
    void Watch(const std::vector<std::string>& list) override {
        files = list;
        ++watches;
    }
    void SetHandler(Handler) override {}
};

TEST(ActivateSkin, WatchesItsFilesAndAsksForTheReadingsItShows) {
    Activation a;
    RecordingWatcher watcher;
    // Set before the first activation, which is when the files are handed over.
    a.fakes.platform.watcher = &watcher;
    AddSkin(a.fakes, TestSkin{"Default"});
    AddSkin(a.fakes, TestSkin{"Sensors"});
    const std::string folder = a.fakes.SkinRoot() + "Sensors/";
    a.fakes.files.files[folder + "skin.ini"] +=
        "[LabelHot]\nFunction=Temperature\n[LabelDrive]\nFunction=Temperature\n"
        "Sensor=nvme/Composite\n[LabelTop]\nFunction=TopCpuProcess\n";
    ASSERT_EQ(a.Activate("Sensors/skin.ini"), 1);
    EXPECT_EQ(watcher.files,
              (std::vector<std::string>{folder + "skin.ini", folder + "background.png"}));
    // Temperature asks for the sensors and TopCpuProcess for the processes. The needs are bits, so
    // one skin can ask for both.
    EXPECT_EQ(a.state.store->extras.needs, kNeedSensors | kNeedProcesses);
    // The label without a Sensor line comes first in the skin, and the sensor named by the second
    // label is found in slot 1.
    EXPECT_EQ(a.state.store->extras.sensors[1].name, "nvme/Composite");

    // A skin that shows none of them asks for none; when neither the chosen skin
    // nor the default can be shown, nothing is left watched.
    ASSERT_EQ(a.Activate("Default/skin.ini"), 1);
    // The needs are set anew by each switch shown here and not added to, so the readings for
    // Sensors stop with it.
    EXPECT_EQ(a.state.store->extras.needs, 0u);
    // The picture is known to two fakes, one for files and one for decoding, so it is taken out of
    // both.
    a.fakes.files.files.erase(a.fakes.SkinRoot() + "Default/background.png");
    a.fakes.images.files.erase(a.fakes.SkinRoot() + "Default/background.png");
    EXPECT_EQ(a.Activate("Missing/skin.ini"), 0);
    // Default was being watched until this call. Its failure must hand over an empty list, or
    // changes to a skin that is no longer shown would still be reported.
    EXPECT_TRUE(watcher.files.empty());
}

}  // namespace
}  // namespace ostrel
