#!/usr/bin/env bash
# An installed copy: `cmake --install` into a fresh prefix, then the installed game, started from
# another folder, reads its pictures from share/tessarok and keeps its players' files in the
# user's data folder, never in the prefix. --help lists the README's command line; --help and
# --version exit 0.
source "$(dirname "$0")/common.bash"
readme=$2/../README.md
prefix=$work/prefix

cmake --install "$(dirname "$exe")" --prefix "$prefix" > "$work/install.log" \
    || fail "install: $(cat "$work/install.log")"
for f in bin/tessarok share/tessarok/Images/Blocks.bmp share/tessarok/Images/text1.bmp \
    share/tessarok/DIB/Menu.DIB share/tessarok/Sounds/opening.wav share/tessarok/Escape.bmp \
    share/applications/org.tessarok.TessarokX.desktop \
    share/metainfo/org.tessarok.TessarokX.metainfo.xml \
    share/icons/hicolor/64x64/apps/org.tessarok.TessarokX.png; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
done
(cd "$prefix" && find . | sort) > "$work/prefix.before"

# Register "Ann" (the roster), switch the sound effects off (the options), play a few seconds of a
# match (a replay file), back to the main menu.
cat > "$work/evening.script" <<'SCRIPT'
wait 30
key Enter
wait 1
key Escape
wait 1
key Down
wait 1
key Enter
wait 1
key Enter
wait 1
text Ann
key Enter
wait 1
key Y
wait 1
expect-scene 0
key Down
wait 1
key Enter
wait 1
expect-scene 6
SCRIPT
{
    presses Down 1
    presses Enter
    presses Escape
    presses Up 2
    printf 'key Enter\nwait 400\nexpect-scene 5\n'
} >> "$work/evening.script"

mkdir "$work/elsewhere" "$work/home"
run() { (cd "$work/elsewhere" && env "$@" "$prefix/bin/tessarok" --headless --script "$work/evening.script"); }
run -u XDG_DATA_HOME HOME="$work/home" > "$work/out" 2> "$work/err" || fail "run: $(cat "$work/err")"
data=$work/home/.local/share/tessarok
for f in PlayerNames.dat Option.dat; do [ -s "$data/$f" ] || fail "no $f in $data"; done
ls "$data"/Replay/*/*.rpl > /dev/null 2>&1 || fail "no replay in $data/Replay"
(cd "$prefix" && find . | sort) | diff "$work/prefix.before" - > /dev/null || fail "the prefix changed"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files in the working folder: $(ls -A "$work/elsewhere")"

# $XDG_DATA_HOME is the user's data folder where it is set.
run XDG_DATA_HOME="$work/xdg" HOME="$work/home" > /dev/null 2> "$work/err" || fail "xdg: $(cat "$work/err")"
[ -s "$work/xdg/tessarok/PlayerNames.dat" ] || fail "nothing in \$XDG_DATA_HOME/tessarok"

"$prefix/bin/tessarok" --help > "$work/help" || fail "--help exit code"
flags() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
command_line() { awk '/^## /{on = ($0 == "## Command line")} on' "$readme"; }
diff <(command_line | flags) <(flags < "$work/help") > "$work/flags" || fail "--help and README differ: $(cat "$work/flags")"
"$prefix/bin/tessarok" --version | grep -q '^Tessarok X  バージョン 1\.1029$' || fail "--version"
echo "installed game: ok"
