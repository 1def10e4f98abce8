# Sourced by every end-to-end script (the .bash name keeps CTest from running it on its own).
# $1 is the tessarok executable; $work a fresh folder removed at exit; fail stops with a message.
set -u
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Script lines for N presses of one key, each given its frame: menus take one key a frame.
presses() {
    local key=$1 count=${2:-1} i
    for ((i = 0; i < count; i++)); do printf 'key %s\nwait 1\n' "$key"; done
}
