#!/usr/bin/env bash
# The real monitor speaks the language LANG names: under en_US.UTF-8 its
# context menu and a question box read in English, buttons included, with no
# Japanese anywhere; under ja_JP.UTF-8 the menu is the established Japanese
# one and the box's buttons are Japanese too (Qt's own translation). The texts
# are read back from what the program shows (OSTREL_SHOWN_TEXTS).
set -euo pipefail
source "$(dirname "$0")/lib/monitor.sh" "${1:-}"
source "$(dirname "$0")/lib/menu.sh"

desktop_start
export OSTREL_SHOWN_TEXTS=$DESKTOP_DIR/shown.txt
shown_has() { grep -qxF -- "$1" "$OSTREL_SHOWN_TEXTS"; }

# LOCALE: the menu and the Options > Startup > Add question in that locale,
# answered No; the texts shown are left in $OSTREL_SHOWN_TEXTS.
show_in() {
    : >"$OSTREL_SHOWN_TEXTS"
    monitor_prepare '[Generic]\nWinPosX=120\nWinPosY=90\n'
    MONITOR_LANG=$1 monitor_start
    monitor_wait_skin_at 120 90 20 || desktop_fail "the Default skin does not show under $1"
    menu_open 180 150
    xdotool key Escape
    menu_wait_closed || desktop_fail "the menu did not close under $1"
    menu_open 180 150
    menu_key o 2
    menu_key u 3
    menu_key a 1
    desktop_wait 10 grep -q '^button: ' "$OSTREL_SHOWN_TEXTS" || desktop_fail "no question under $1"
    xdotool key Escape
    menu_wait_closed || desktop_fail "the question did not close under $1"
    kill -TERM "$MONITOR_PID"
    monitor_wait_exit "$MONITOR_PID" 20 || desktop_fail "the monitor did not end under $1"
}

show_in en_US.UTF-8
for text in "menu: &Skin" "menu: S&kin Information..." "menu: &View" "menu: E&xit" \
    "menu: &Options" "menu: Start&up" "menu: &Add" "button: &Yes" "button: &No"; do
    shown_has "$text" || desktop_fail "English: '$text' not shown: $(cat "$OSTREL_SHOWN_TEXTS")"
done
if LC_ALL=C grep -q '[^ -~]' "$OSTREL_SHOWN_TEXTS"; then
    desktop_fail "English: text outside ASCII shown: $(LC_ALL=C grep '[^ -~]' "$OSTREL_SHOWN_TEXTS")"
fi

show_in ja_JP.UTF-8
for text in "menu: スキン(&S)" "menu: スキン情報(&K)..." "menu: 表示(&V)" "menu: 終了(&X)" \
    "menu: オプション(&O)" "menu: スタートアップ(&U)" "menu: 登録(&A)" \
    "message: スタートアップにショートカットを登録します。よろしいですか？" \
    "button: はい(&Y)" "button: いいえ(&N)"; do
    shown_has "$text" || desktop_fail "Japanese: '$text' not shown: $(cat "$OSTREL_SHOWN_TEXTS")"
done
echo "PASS"
