#!/usr/bin/env bash
# The menus end to end: title, player selection for both seats, the main menu, a match started
# and left, a player registered and deleted again, and the roster file written at its size.
source "$(dirname "$0")/common.bash"

cat > "$work/loop.script" <<'SCRIPT'
wait 31
key Enter
wait 2
expect-scene 1
# seat 0 confirms with its turn key, seat 1 with Enter
key S
wait 1
key Enter
wait 2
expect-scene 0
# cursor on "試合開始"
key Enter
wait 5
expect-scene 17
# the VS card flies in and breaks out into the match
wait 170
expect-scene 5
key Escape
wait 1
expect-scene 13
key Escape
wait 40
expect-scene 0
# "プレイヤーの登録削除", register "Hanako"
key Down
wait 1
key Enter
wait 2
expect-scene 3
key Enter
wait 2
text Hanako
key Enter
wait 1
key Y
wait 2
expect-scene 0
shot menu.png
# and delete her again: she is the fourth name
key Enter
wait 2
key Down
wait 1
key Enter
wait 2
key Down
wait 1
key Down
wait 1
key Down
wait 1
key Enter
wait 1
key Y
wait 2
expect-scene 0
SCRIPT
(cd "$work" && "$exe" --headless --script loop.script --data "$work/data") > "$work/out" 2> "$work/err" \
    || fail "menu script: $(cat "$work/err")"
grep -q '^{"scene":0,' "$work/out" || fail "summary: $(cat "$work/out")"
[ "$(stat -c %s "$work/data/PlayerNames.dat" 2>/dev/null)" = 4096 ] || fail "no 4096-byte roster"
[ -e "$work/data/Hanako.dat" ] && fail "the deleted player's record is still there"
grep -q Hanako "$work/data/PlayerNames.dat" && fail "the deleted name is still on the roster"
[ -s "$work/menu.png" ] || fail "no screenshot"

# "テサロクや～めた" ends the program: the rest of a script is not run.
printf 'wait 31\nkey Enter\nwait 2\nkey Escape\nwait 2\nkey Escape\nwait 1\nexpect-scene 9\n' \
    > "$work/quit.script"
"$exe" --headless --script "$work/quit.script" --data "$work/data" > "$work/out" 2> "$work/err" \
    || fail "quit script: $(cat "$work/err")"
echo "menus loop: ok"
