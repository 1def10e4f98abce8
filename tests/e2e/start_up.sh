#!/usr/bin/env bash
# Start-up: temporary files that a write cut short left in the data folder are removed, and only
# those; a machine without a Japanese face is told so instead of getting menus without text.
source "$(dirname "$0")/common.bash"
cd "$work"
mkdir data
printf half > data/Ken.dat.tmp
printf whole > data/Ken.dat
printf mine > data/notes.tmp
printf 'wait 1\n' > one.script
"$exe" --headless --script one.script --data data > /dev/null || fail "start-up with a stray temporary"
[ -e data/Ken.dat.tmp ] && fail "the stray temporary is still there"
[ -e data/Ken.dat ] && [ -e data/notes.tmp ] || fail "start-up removed a file that was not its own temporary"

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > no-fonts.conf
FONTCONFIG_FILE=$work/no-fonts.conf "$exe" --headless --script one.script --data data > out 2> err
status=$?
[ $status -eq 1 ] || fail "without a Japanese face: exit code $status"
grep -q 'Japanese' err || fail "without a Japanese face: $(cat err)"
echo "start-up: ok"
