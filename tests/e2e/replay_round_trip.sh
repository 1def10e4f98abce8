#!/usr/bin/env bash
# Record, play back, compare: headless matches for several seeds and pairs of players, a match
# with a person's keys, a quit question and a pause from a script, and damaged files that must end
# with the game's message or a short match, never a crash.
source "$(dirname "$0")/common.bash"
cd "$work"
# A replay's summary is its match's, but for the session a replay never has.
same() { [ "$(sed 's/,"session":null//' "$1")" = "$(cat "$2")" ]; }

for pair in "idle idle" "duvor0 duvor3" "duvor3 duvor3" "idle duvor2" "duvor1 idle"; do
    for seed in 1 31337; do
        "$exe" --headless --match $pair --seed $seed --record m.rpl --data data > match.json \
            || fail "match $pair $seed"
        "$exe" --headless --replay m.rpl --data data > replay.json 2> err || fail "replay: $(cat err)"
        same match.json replay.json || fail "$pair seed $seed: $(diff match.json replay.json | head -c 400)"
    done
done

# More lives than the menu offers: the replay starts with the same five.
"$exe" --headless --match duvor3 duvor1 --seed 7 --lives 5 --record lives.rpl --data data > match.json
"$exe" --headless --replay lives.rpl --data data > replay.json
same match.json replay.json || fail "five lives: $(diff match.json replay.json | head -c 400)"

# Stopped by --max-ticks: the file holds what was pressed so far and replays to the same point.
"$exe" --headless --match duvor3 duvor3 --seed 5 --max-ticks 3000 --record cut.rpl --data data > match.json
"$exe" --headless --replay cut.rpl --max-ticks 3000 --data data > replay.json
same match.json replay.json || fail "max-ticks round trip"

cat > person.script <<'SCRIPT'
match idle duvor1 4321
wait 20
key A
key D
wait 3
key S
wait 2
key X
wait 30
key Escape
wait 4
key Left
wait 10
key Z
key X
wait 25
key Space
wait 5
key Space
wait 3
key Q
key W
key X
wait 60000
expect-scene 9
SCRIPT
"$exe" --headless --script person.script --record person.rpl --data data > script.json 2> err \
    || fail "script: $(cat err)"
"$exe" --headless --replay person.rpl --data data > replay.json 2> err || fail "replay: $(cat err)"
seats() { sed 's/.*"seats":/"seats":/' "$1"; }
[ "$(seats script.json)" = "$(seats replay.json)" ] || fail "scripted match: $(seats script.json | head -c 300)"
[ "$(stat -c %s person.rpl)" -gt 820 ] || fail "the person's keys were not recorded"

# Damaged files.
head -c 820 person.rpl > header_only.rpl
head -c 830 person.rpl > cut_event.rpl
: > empty.rpl
{ printf '\x1fTessarok Replay File ver 1.1028'; tail -c +33 person.rpl; } > old.rpl
{ head -c 256 person.rpl; printf '\x02'; tail -c +258 person.rpl; } > seats.rpl
head -c 5000 /dev/urandom > noise.rpl
{ head -c 820 person.rpl; head -c 4000 /dev/urandom; } > noisy_events.rpl
for file in header_only cut_event noisy_events; do
    "$exe" --headless --replay $file.rpl --max-ticks 20000 --data data > out 2> err
    [ $? -eq 0 ] || fail "$file: $(cat err)"
    grep -q '"seats":' out || fail "$file: no summary"
done
for file in empty old seats noise; do
    "$exe" --headless --replay $file.rpl --data data > out 2> err
    [ $? -eq 1 ] || fail "$file: exit code $?"
    grep -q 'できません' err || fail "$file: no message: $(cat err)"
done
grep -q '1.1028です' <("$exe" --headless --replay old.rpl --data data 2>&1) || fail "old version text not quoted"
echo "replay round trips: ok"
