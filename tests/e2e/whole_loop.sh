#!/usr/bin/env bash
# A new player's whole evening on one keyboard: register a player, choose both seats, set one life
# in the options, play a match to game set, read the result, go back to the main menu and look at
# the records and the ranking; the roster, both players' records and the options are on disk
# afterwards at their exact sizes.
source "$(dirname "$0")/common.bash"

{
    cat <<'SCRIPT'
wait 30
key Enter
wait 1
expect-scene 1
# nobody chooses yet: Escape leaves for the main menu
key Escape
wait 1
expect-scene 0
# "プレイヤーの登録削除" → "登録する" → Taro
key Down
wait 1
key Enter
wait 1
expect-scene 3
key Enter
wait 1
text Taro
key Enter
wait 1
key Y
wait 1
expect-scene 0
# "プレイヤー選択": seat 0 takes GUEST, seat 1 goes down to Taro (fourth) with the keypad
SCRIPT
    presses Up 4
    cat <<'SCRIPT'
key Enter
wait 1
expect-scene 1
key S
wait 1
SCRIPT
    presses 98 3
    cat <<'SCRIPT'
key 101
wait 1
expect-scene 0
# "オプション": lives to one ("急ぎのテサロク"), then back
SCRIPT
    presses Down 2
    cat <<'SCRIPT'
key Enter
wait 1
expect-scene 6
SCRIPT
    presses Down 8
    presses Enter 2
    cat <<'SCRIPT'
key Escape
wait 1
expect-scene 0
# back up to "試合開始" and play
SCRIPT
    presses Up 2
    cat <<'SCRIPT'
key Enter
wait 1
expect-scene 17
wait 170
expect-scene 5
wait 20000
expect-scene 9
shot result.png
key Enter
wait 40
expect-scene 0
# the evening's figures: "対戦成績" (both pages), then "テサロクランキング" (both pages)
SCRIPT
    presses Up 2
    cat <<'SCRIPT'
key Enter
wait 2
expect-scene 2
key Right
wait 2
shot personal.png
key Escape
wait 2
expect-scene 0
key Down
wait 1
key Enter
wait 2
expect-scene 10
key Right
wait 2
shot table.png
key Escape
wait 2
expect-scene 0
SCRIPT
} > "$work/loop.script"
(cd "$work" && "$exe" --headless --script loop.script --data "$work/data") > "$work/out" 2> "$work/err" \
    || fail "script: $(cat "$work/err")"
size() { stat -c %s "$work/data/$1" 2>/dev/null || echo missing; }
[ "$(size PlayerNames.dat)" = 4096 ] || fail "PlayerNames.dat: $(size PlayerNames.dat)"
[ "$(size GUEST.dat)" = 29337 ] || fail "GUEST.dat: $(size GUEST.dat)"
[ "$(size Taro.dat)" = 29337 ] || fail "Taro.dat: $(size Taro.dat)"
[ "$(size Option.dat)" = 30 ] || fail "Option.dat: $(size Option.dat)"
grep -q '"name":"GUEST"' "$work/out" && grep -q '"name":"Taro"' "$work/out" \
    || fail "seats: $(head -c 300 "$work/out")"
echo "whole loop: ok"
