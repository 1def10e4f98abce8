#!/usr/bin/env bash
# A network match whose other process is killed outright: a headless --match run ends within
# 10 s with exit code 1 and "game_set":false; a game driven by a script shows the lost connection
# (scene 18) within 10 s, and Escape takes it back to the main menu. Only 127.0.0.1 is used.
source "$(dirname "$0")/common.bash"
cd "$work"
port=$((25000 + $$ % 350 * 20))  # clear of the lobby test's ports and the ephemeral range

# 1. Two --match runs; the joiner dies a second into the match.
# A long match (9 lives) with the computer on both sides.
"$exe" --headless --match duvor1 ruZEV --lives 9 --name Alice --data h1 --host Room --port $port \
    > h1.out 2> h1.err &
h1=$!
# Started straight from here, so $! is the game itself and not a shell around it.
"$exe" --headless --match duvor1 ruZEV --lives 9 --name Bob --data j1 --join "127.0.0.1:$port" \
    > /dev/null 2> j1.err &
j1=$!
sleep 1.5
kill -KILL $j1
killed=$SECONDS
wait $h1
rc=$?
[ $rc -eq 1 ] || fail "host 1 exit code $rc: $(head -c 300 h1.out)"
[ $((SECONDS - killed)) -le 10 ] || fail "host 1 took $((SECONDS - killed)) s"
grep -q '"game_set":false,"winner":-1' h1.out || fail "host 1: $(head -c 300 h1.out)"
grep -q '"ticks":[1-9]' h1.out || fail "host 1 played no tick: $(head -c 300 h1.out)"

# 2. A game driven by a script joins a --match host, which is killed once the match runs.
{ printf 'wait 31\nkey Enter\nwait 1\n'; presses X 2; printf 'key S\nwait-scene 19 15\n'
  printf 'wait 5\nkey Enter\nwait-scene 5 15\nshot in_match.png\nsleep 8\nexpect-scene 18\n'
  printf 'key Escape\nwait-scene 0 5\n'; } > j2.script
"$exe" --headless --match duvor1 ruZEV --lives 9 --name Alice --data h2 --host Room \
    --port $((port + 1)) > /dev/null 2> h2.err &
h2=$!
"$exe" --headless --script j2.script --data j2 --join "127.0.0.1:$((port + 1))" --name Bob \
    > j2.out 2> j2.err &
j2=$!
for _ in $(seq 1 150); do [ -s in_match.png ] && break; sleep 0.1; done
[ -s in_match.png ] || fail "joiner 2 never reached the match: $(cat j2.err)"
kill -KILL $h2
wait $j2 || fail "joiner 2: $(grep -v '^ \|^-\|^Supp' j2.err)"
grep -q '^{"scene":0,' j2.out || fail "joiner 2 did not end in the main menu: $(head -c 200 j2.out)"
echo "lost network match: ok"
