#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/message_catalogues.h"

namespace ostrel {
namespace {

UiTexts Japanese() { return ChooseUiTexts({{"ja_JP.UTF-8"}}, BuiltInCatalogues()); }

// The program's Japanese texts as they have always read, mnemonics included.
struct Established {
    int id;
    const char* text;
};
constexpr Established kEstablished[] = {
    {kTextSkinMenu, "スキン(&S)"},
    {kTextSkinInfoItem, "スキン情報(&K)..."},
    {kTextInterfaceMenu, "インターフェース(&I)"},
    {kTextClearMaxSpeedItem, "最大速度クリア(&C)"},
    {kTextDriveMenu, "ドライブ(&D)"},
    {kTextViewMenu, "表示(&V)"},
    {kTextViewNormal, "通常"},
    {kTextViewTopmost, "常に手前に表示"},
    {kTextViewBottom, "常に背面に表示"},
    {kTextViewAutoHide, "自動的に隠す"},
    {kTextViewAutoTransparent, "自動的に透明にする"},
    {kTextViewWallpaper, "壁紙にする"},
    {kTextLockPosition, "位置を固定"},
    {kTextTransparencyMenu, "透明度(&L)"},
    {kTextMinimise, "最小化(&N)"},
    {kTextRestore, "元のサイズに戻す(&R)"},
    {kTextOptionsMenu, "オプション(&O)"},
    {kTextHotkeyItem, "ホットキー(&H)..."},
    {kTextStartupMenu, "スタートアップ(&U)"},
    {kTextStartupRegister, "登録(&A)"},
    {kTextStartupRemove, "削除(&D)"},
    {kTextAboutItem, "バージョン情報(&A)"},
    {kTextExit, "終了(&X)"},
    {kTextSkinNotFound, "スキンが見つかりません。デフォルトスキンを読み込みます。"},
    {kTextSkinLoadFailed, "スキンの読み込みに失敗しました。"},
    {kTextAskRegisterStartup, "スタートアップにショートカットを登録します。よろしいですか？"},
    {kTextAskRemoveStartup, "スタートアップからショートカットを削除します。よろしいですか？"},
    {kTextAskUpdateStartup, "スタートアップショートカットを更新します。よろしいですか？"},
    {kTextSystemTooOld, "Windows2000以降でなければ動作しません。"},
    {kTextHotkeyRegisterFailed,
     "ホットキーの登録に失敗しました。\n登録できなかった項目を無効にします。"},
    {kTextSettingsNotSaved,
     "設定を保存できませんでした。\n次に設定が変わったときにもう一度保存します。"},
    {kTextScaleMenu, "サイズ(&Z)"},
    {kTextScaleFollowScreen, "画面に合わせる"},
};

TEST(StringTable, GivesEveryEstablishedJapaneseTextUnderAJapaneseLocale) {
    ASSERT_EQ(Japanese().Language(), "ja");
    for (const Established& e : kEstablished) EXPECT_EQ(LoadText(Japanese(), e.id), e.text) << e.id;
}

// Any byte above 0x7F in these texts would be Japanese left untranslated.
bool Ascii(const std::string& text) {
    for (unsigned char c : text) {
        if (c > 0x7F) return false;
    }
    return true;
}

TEST(StringTable, GivesEachTextInEnglishOtherwiseDistinctAndWithinTheBuffer) {
    for (const UiTexts& texts : {UiTexts(), Japanese()}) {
        std::set<std::string> seen;
        for (const Established& e : kEstablished) {
            const std::string text = LoadText(texts, e.id);
            EXPECT_FALSE(text.empty()) << e.id;
            EXPECT_LE(text.size(), 255u) << e.id;
            if (texts.Language() == "en") EXPECT_TRUE(Ascii(text)) << e.id << " " << text;
            EXPECT_TRUE(seen.insert(text).second) << e.id << " " << text;
        }
    }
}

TEST(StringTable, GivesNothingForIdsOutsideTheTable) {
    for (int id : {-1, 0, 34, 105}) EXPECT_EQ(LoadText(Japanese(), id), "") << id;
}

TEST(StringTable, NamesTheProgramAlikeInEveryLanguage) {
    EXPECT_EQ(ProgramTitle(UiTexts()), "Ostrel Monitor");
    EXPECT_EQ(ProgramTitle(Japanese()), "Ostrel Monitor");
}

}  // namespace
}  // namespace ostrel
