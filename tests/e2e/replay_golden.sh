#!/usr/bin/env bash
# Golden replays: each tests/golden/NAME.rpl played headless must print exactly NAME.json. They
# were recorded from headless matches (two computer strengths, a one-life match, and a person's
# keys from a script with a quit question and a pause); any change to the rules, the computer
# opponent or the random draws that alters a match shows up here.
source "$(dirname "$0")/common.bash"
golden=$2/golden
count=0
for replay in "$golden"/*.rpl; do
    name=$(basename "$replay" .rpl)
    "$exe" --headless --replay "$replay" --data "$work" > "$work/$name.json" 2> "$work/err" \
        || fail "$name: $(cat "$work/err")"
    cmp -s "$work/$name.json" "$golden/$name.json" \
        || fail "$name: summary differs: $(diff "$golden/$name.json" "$work/$name.json" | head -c 600)"
    count=$((count + 1))
done
[ $count -gt 0 ] || fail "no golden replays in $golden"
echo "golden replays: $count ok"
