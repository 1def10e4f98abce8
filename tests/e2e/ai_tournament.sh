#!/usr/bin/env bash
# Computer seats from the command line: duvor3 against duvor0 over a few seeds reaches game set
# every time and wins more than it loses, the same seed prints the same summary, and a strength
# that does not exist is refused.
source "$(dirname "$0")/common.bash"
data=$work  # the matches' records go here, not beside the program
wins=0; losses=0
for seed in 1 2 3 4 5 6; do
    out=$("$exe" --headless --match duvor3 duvor0 --seed $seed --data "$data") || fail "seed $seed did not run"
    echo "$out" | grep -q '"game_set":true' || fail "seed $seed: no game set: ${out:0:200}"
    echo "$out" | grep -q '"winner":0' && wins=$((wins + 1))
    echo "$out" | grep -q '"winner":1' && losses=$((losses + 1))
done
[ $wins -gt $losses ] || fail "duvor3 won $wins and lost $losses"
a=$("$exe" --headless --match duvor1 duvor2 --seed 99 --data "$data")
b=$("$exe" --headless --match duvor1 duvor2 --seed 99 --data "$data")
[ "$a" = "$b" ] || fail "the same seed played two different matches"
echo "$a" | grep -q '"name":"duvor","computer":true,"level":1' || fail "seat 0: ${a:0:200}"
"$exe" --headless --match duvor4 idle --data "$data" > /dev/null 2>&1 && fail "duvor4 was accepted"
echo "ai tournament: duvor3 won $wins, lost $losses"
