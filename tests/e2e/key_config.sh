#!/usr/bin/env bash
# Personal keys end to end: a registered player binds a new hard-drop key on the key
# configuration screen, and the next time the game starts and the player takes seat 0 the match
# answers to the new key and no longer to the old one.
source "$(dirname "$0")/common.bash"

{
    cat <<'SCRIPT'
wait 31
key Enter
wait 2
# both seats take GUEST
key S
wait 1
key Enter
wait 2
expect-scene 0
# register Taro, who then sits in seat 0
key Down
wait 1
key Enter
wait 2
key Enter
wait 2
text Taro
key Enter
wait 1
key Y
wait 2
expect-scene 0
# "オプション", "キーカスタマイズ"
key Down
wait 1
key Enter
wait 2
expect-scene 6
key Enter
wait 2
expect-scene 7
# item 7 is seat 0's hard drop
SCRIPT
    presses Space 7
    cat <<'SCRIPT'
key J
wait 2
shot keys.png
key Enter
wait 2
expect-scene 6
SCRIPT
} > "$work/store.script"
(cd "$work" && "$exe" --headless --script store.script --data "$work/data") > "$work/out" 2> "$work/err" \
    || fail "store script: $(cat "$work/err")"
[ -s "$work/keys.png" ] || fail "no screenshot"
record="$work/data/Taro.dat"
[ "$(stat -c %s "$record" 2>/dev/null)" = 29337 ] || fail "no record file for Taro"
# the personal-keys flag, then slot 7 (little-endian 16-bit) of the key slots
[ "$(od -An -tu1 -j29304 -N1 "$record" | tr -d ' ')" = 1 ] || fail "personal-keys flag not set"
[ "$(od -An -tu2 -j$((29305 + 14)) -N2 "$record" | tr -d ' ')" = 74 ] || fail "slot 7 is not J"

# A new start: Taro takes seat 0 (the fourth name), GUEST seat 1, and the match begins.
cat > "$work/play.script" <<'SCRIPT'
wait 31
key Enter
wait 2
expect-scene 1
key X
wait 1
key X
wait 1
key X
wait 1
key S
wait 1
key Enter
wait 2
expect-scene 0
key Enter
wait 170
expect-scene 5
# J drops seat 0's piece; X, its old key, now belongs to nobody: two keystrokes with the new
# keys, one with the old
key J
wait 2
key J
wait 2
key X
wait 2
SCRIPT
"$exe" --headless --script "$work/play.script" --data "$work/data" > "$work/out" 2> "$work/err" \
    || fail "play script: $(cat "$work/err")"
grep -q '"seats":\[{"name":"Taro",[^}]*"keystrokes":2,' "$work/out" \
    || fail "seat 0 did not answer to J alone: $(cat "$work/out")"
echo "key configuration: ok"
