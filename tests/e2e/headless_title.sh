#!/usr/bin/env bash
# The executable on its own: a title script runs headless and prints its summary, and a program
# folder without its pictures stops with a clear message instead of crashing.
source "$(dirname "$0")/common.bash"

cat > "$work/title.script" <<'SCRIPT'
# the logo fades in, Enter goes on to player selection
wait 30
expect-scene 4
shot title.png
key Enter
wait 1
expect-scene 1
SCRIPT
(cd "$work" && "$exe" --headless --script title.script --data "$work/data") > "$work/out" 2> "$work/err" \
    || fail "title script: $(cat "$work/err")"
grep -q '^{"scene":1,"ticks":31,"session":null,"seats":' "$work/out" || fail "summary: $(cat "$work/out")"
[ -s "$work/title.png" ] || fail "no screenshot"

printf 'wait 1\nexpect-scene 9\n' > "$work/wrong.script"
"$exe" --headless --script "$work/wrong.script" > /dev/null 2> "$work/err" && fail "a wrong scene passed"
grep -q 'expected scene 9' "$work/err" || fail "no message for a wrong scene: $(cat "$work/err")"

"$exe" --headless --bogus > /dev/null 2> "$work/err"; [ $? -eq 2 ] || fail "an unknown option was accepted"

# Without its pictures the program says which one is missing and exits non-zero.
mkdir "$work/bare"
cp "$exe" "$work/bare/"
"$work/bare/$(basename "$exe")" --headless --script "$work/title.script" > /dev/null 2> "$work/err" \
    && fail "ran without its pictures"
grep -q "画像 'Blocks' が見つかりません" "$work/err" || fail "message: $(cat "$work/err")"
echo "headless title: ok"
