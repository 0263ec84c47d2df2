#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <set>

namespace ostrel {
namespace {

TEST(StringTable, HoldsTextsOneToThirtyOneEachDistinctAndWithinTheBuffer) {
    std::set<std::string> seen;
    for (int id = kTextSkinMenu; id <= kTextSettingsNotSaved; ++id) {
        const std::string text = LoadText(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_LE(text.size(), 255u) << id;
        EXPECT_TRUE(seen.insert(text).second) << id;
    }
}

TEST(StringTable, GivesNothingForIdsOutsideTheTable) {
    for (int id : {-1, 0, 32, 105}) EXPECT_EQ(LoadText(id), "") << id;
}

TEST(StringTable, KeepsMnemonicsAndLineBreaksAsTheMenuAndMessagesUseThem) {
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {kTextSkinMenu, "スキン(&S)"},
        {kTextExit, "終了(&X)"},
        {kTextSkinNotFound, "スキンが見つかりません。デフォルトスキンを読み込みます。"},
        {kTextHotkeyRegisterFailed,
         "ホットキーの登録に失敗しました。\n登録できなかった項目を無効にします。"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadText(c.id), c.text) << c.id;
}

}  // namespace
}  // namespace ostrel
