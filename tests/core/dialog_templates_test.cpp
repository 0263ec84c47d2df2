/*
 * Checks the About, skin information and hotkey dialogs as data, without opening a window. One
 * group of tests looks at geometry and control ids, the other at the texts, which Texts() lists
 * with the caption first and then the controls in template order. Each template is built from a
 * UiTexts, so the same functions give the Japanese wording or, with a default one, the English.
 */
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/message_catalogues.h"
#include "resources/program_version.h"

namespace ostrel {
namespace {

TEST(DialogTemplates, ControlsLieInsideTheDialogWithUniqueIds) {
    struct Case {
        DialogTemplate dialog;
        int resourceId;
        DialogFrame frame;
    } cases[] = {
        {AboutDialogTemplate(UiTexts()), kDialogAbout, DialogFrame::Fixed},
        {SkinInfoDialogTemplate(UiTexts()), kDialogSkinInfo, DialogFrame::Resizable},
        {HotkeyDialogTemplate(UiTexts()), kDialogHotkeys, DialogFrame::Fixed},
    };
    for (const Case& c : cases) {
        const DialogTemplate& d = c.dialog;
        EXPECT_EQ(d.resourceId, c.resourceId);
        EXPECT_EQ(d.frame, c.frame) << d.resourceId;
        EXPECT_EQ(d.fontFace, kDialogFontFace);
        EXPECT_EQ(d.fontPoints, kDialogFontPoints);
        EXPECT_FALSE(d.caption.empty());
        std::set<int> ids;
        for (const DialogControl& control : d.controls) {
            EXPECT_GE(control.at.x, 0) << d.resourceId << " " << control.id;
            EXPECT_GE(control.at.y, 0) << d.resourceId << " " << control.id;
            // Drop-down lists reach below the dialog when open; their field does not.
            const int bottom = control.kind == ControlKind::DropDownList
                                   ? control.at.y + 14
                                   : control.at.y + control.size.height;
            EXPECT_LE(control.at.x + control.size.width, d.size.width) << control.id;
            EXPECT_LE(bottom, d.size.height) << d.resourceId << " " << control.id;
            // Controls without an id of their own share kNoControlId and may repeat. For the rest,
            // `insert` reports false on a second use of the same id.
            if (control.id != kNoControlId) {
                EXPECT_TRUE(ids.insert(control.id).second) << control.id;
            }
        }
    }
}

TEST(DialogTemplates, HotkeyRowsPairEachBoxWithTheListBesideIt) {
    const DialogTemplate d = HotkeyDialogTemplate(UiTexts());
    // The pointer leads into `d.controls`, so `d` has to outlive it; a missing id gives null.
    auto find = [&](int id) -> const DialogControl* {
        for (const DialogControl& c : d.controls) {
            if (c.id == id) return &c;
        }
        return nullptr;
    };
    for (int row = 0; row < 4; ++row) {
        // Ids run on from the first row, so box and list of a row have the same offset from their
        // bases. Inserting an id between them would break the pairing.
        const DialogControl* box = find(kHotkeysFirstRowBox + row);
        const DialogControl* list = find(kHotkeysFirstRowList + row);
        // Ends the test before the pointers are used, should either control be missing.
        ASSERT_TRUE(box && list) << row;
        EXPECT_EQ(box->kind, ControlKind::CheckBox);
        EXPECT_EQ(list->kind, ControlKind::DropDownList);
        // One unit of difference is allowed, so the two need not share the exact top edge to count
        // as one row.
        EXPECT_LE(std::abs(box->at.y - list->at.y), 1) << row;
        EXPECT_LT(box->at.x, list->at.x);
    }
    const DialogControl* enable = find(kHotkeysEnable);
    ASSERT_TRUE(enable);
    // The enable box is the group box's title: it sits on the frame's top edge.
    EXPECT_EQ(enable->at.y, d.controls.front().at.y);
    EXPECT_EQ(d.controls.front().kind, ControlKind::GroupBox);
}

std::vector<std::string> Texts(const DialogTemplate& d) {
    std::vector<std::string> texts{d.caption};
    for (const DialogControl& control : d.controls) texts.push_back(control.text);
    return texts;
}

TEST(DialogTemplates, ReadAsTheyAlwaysHaveUnderAJapaneseLocale) {
    const UiTexts ja = ChooseUiTexts({{"ja"}}, BuiltInCatalogues());
    // The expected line takes the version from the program, so a new version does not break this
    // test.
    const std::string version = std::string(ProgramVersion());
    EXPECT_EQ(
        Texts(AboutDialogTemplate(ja)),
        (std::vector<std::string>{"バージョン情報", "OK", "", "Ostrel Monitor Version " + version,
                                  "© 2025 Ostrel Monitor", "Web:", std::string(kProjectAddress)}));
    EXPECT_EQ(Texts(SkinInfoDialogTemplate(ja)),
              (std::vector<std::string>{"スキン情報", "スキン名:", "xxxxxxxxx",
                                        "作者:", "xxxxxxxxx", "ホームページ:", "xxxxxxxxx", ""}));
    EXPECT_EQ(
        Texts(HotkeyDialogTemplate(ja)),
        (std::vector<std::string>{"ホットキー", "", "ホットキーを使用する(&E)", "アクティブ(&A)",
                                  "", "最小化／元のサイズに戻す(&W)", "", "スキン再読み込み(&R)",
                                  "", "最大速度クリア(&C)", "", "OK", "キャンセル"}));
}

TEST(DialogTemplates, SayTheVersionTheProgramWasBuiltAs) {
    EXPECT_EQ(AboutNameLine(UiTexts()), "Ostrel Monitor Version " + std::string(ProgramVersion()));
    EXPECT_NE(ProgramVersion(), "1.00");
    EXPECT_FALSE(ProgramVersion().empty());
}

TEST(DialogTemplates, HoldNoJapaneseOtherwise) {
    for (const DialogTemplate& d :
         {AboutDialogTemplate(UiTexts()), SkinInfoDialogTemplate(UiTexts()),
          HotkeyDialogTemplate(UiTexts())}) {
        for (const std::string& text : Texts(d)) {
            const std::string plain = text == "© 2025 Ostrel Monitor" ? "" : text;
            // Each byte of a multi-byte UTF-8 character is 0x80 or more, so this catches Japanese
            // text. The type must be unsigned: as signed char such bytes would be negative and
            // pass.
            for (unsigned char c : plain) EXPECT_LT(c, 0x80) << d.resourceId << " " << text;
        }
    }
}

}  // namespace
}  // namespace ostrel
