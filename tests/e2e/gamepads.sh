#!/usr/bin/env bash
# Two gamepads through a whole start: the title, both seats chosen with the pads, the key
# configuration showing both pads, a match started from the main menu with a pad, played with
# pad presses, and paused by pulling a pad out.
source "$(dirname "$0")/common.bash"

pads() { local seat=$1 button=$2 count=${3:-1} i; for ((i = 0; i < count; i++)); do printf 'pad %s %s\nwait 1\n' "$seat" "$button"; done; }
{
    printf 'pad-in 0 Left pad\npad-in 1 Right pad\nwait 30\n'
    pads 0 a
    printf 'expect-scene 1\n'
    pads 0 a
    pads 1 a
    printf 'expect-scene 0\n'
    # "オプション" → "キーカスタマイズ": both pads named over their seats' columns
    pads 0 down 2
    pads 0 a
    printf 'expect-scene 6\n'
    pads 1 a
    printf 'expect-scene 7\nwait 2\nshot keys.png\n'
    pads 0 b
    printf 'expect-scene 6\n'
    pads 0 b
    printf 'expect-scene 0\n'
    pads 1 up 2
    pads 1 a
    printf 'wait 200\nexpect-scene 5\n'
    pads 0 left 3
    pads 1 b
    pads 0 a
    printf 'pad-out 1\nwait 1\nexpect-scene 12\n'
    pads 0 back
    printf 'expect-scene 5\n'
} > "$work/pads.script"
(cd "$work" && "$exe" --headless --script pads.script --data "$work/data") > "$work/out" 2> "$work/err" \
    || fail "script: $(cat "$work/err")"
[ -s "$work/keys.png" ] || fail "no screenshot"
grep -q '"keystrokes":[1-9]' "$work/out" || fail "the pads pressed nothing in the match: $(head -c 400 "$work/out")"
printf 'pad 2 a\n' > "$work/bad.script"
"$exe" --headless --script "$work/bad.script" --data "$work/data" > /dev/null 2> "$work/err" && fail "seat 2 accepted"
grep -q 'needs a seat' "$work/err" || fail "message: $(cat "$work/err")"
echo "gamepads: ok"
