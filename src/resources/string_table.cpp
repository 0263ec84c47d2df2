#include "resources/string_table.h"

namespace ostrel {

namespace {

struct Entry {
    int id;
    std::string_view text;
};

constexpr Entry kTable[] = {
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
};

}  // namespace

std::string LoadText(int id) {
    for (const Entry& entry : kTable) {
        if (entry.id == id) return std::string(entry.text);
    }
    return std::string();
}

}  // namespace ostrel
