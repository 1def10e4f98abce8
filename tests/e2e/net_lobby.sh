#!/usr/bin/env bash
# Two processes meet over ENet on 127.0.0.1, started as a lobby starts them (--host, --join):
# both reach the network menu and list each other, a goodbye takes a name off the other list at
# once, and a joiner killed outright is gone from the host's list within 10 s. Lobby failures end
# a headless run with exit code 2 and one line; the script commands that wait keep to real time.
# Nothing is sent to any address but 127.0.0.1.
source "$(dirname "$0")/common.bash"
cd "$work"
# Fixed ports stay below the kernel's ephemeral range (32768 and up), where the sockets of the
# tests that take any free port, and every joiner's own socket, land.
port=$((20000 + $$ % 5000))

# Player selection, seat 0 down to "ruZEV", into the network menu, then the given lines.
script() {
    local name=$1
    shift
    { printf 'wait 31\nkey Enter\nwait 1\n'; presses X 2; printf 'key S\nwait-scene 19 15\n'
      printf '%s\n' "$@"; } > "$name.script"
}
players() { grep -o '"session":{[^}]*}' "$1" | grep -o '"players":\[[^]]*\]'; }
host() { "$exe" --headless --script "$1.script" --data "data_$1" --host Room --name Alice --port "$2"; }
join() { "$exe" --headless --script "$1.script" --data "data_$1" --join "127.0.0.1:$2" --name "$3"; }

# wait-scene gives up after its seconds of real time; sleep runs the game at 60 ticks a second.
printf 'wait-scene 19 0.2\n' > slow.script
"$exe" --headless --script slow.script > /dev/null 2> err
[ $? -eq 1 ] || fail "wait-scene did not give up"
grep -q 'scene 19 not reached within 0.2 s; the game is in scene 4' err || fail "$(cat err)"
printf 'sleep 1\n' > sleep.script
ticks=$("$exe" --headless --script sleep.script | grep -o '"ticks":[0-9]*' | cut -d: -f2)
[ "$ticks" -ge 50 ] && [ "$ticks" -le 70 ] || fail "a second's sleep ran $ticks ticks"

# Lobby failures, the slow one (a joiner waits 10 s for a host that never comes) in the background.
script lonely
join lonely $((port + 9)) Bob > lonely.out 2> lonely.err &
lonely=$!
for name in "" 12345678901 たこやきやき; do
    "$exe" --headless --script lonely.script --host Room --name "$name" > /dev/null 2> err
    [ $? -eq 2 ] || fail "--name '$name' was accepted"
    grep -q -- '--name must be' err || fail "--name '$name': $(cat err)"
done

# 1. The host leaves first: it listed the joiner, and the joiner sees it go.
script h1 'sleep 4'
script j1 'sleep 7'
host h1 $port > h1.out 2> h1.err &
h1=$!
sleep 0.5
join j1 $port Bob > j1.out 2> j1.err || fail "joiner 1: $(cat j1.err)"
wait $h1 || fail "host 1: $(cat h1.err)"
[ "$(players h1.out)" = '"players":["Alice","Bob"]' ] || fail "host 1: $(cat h1.out | head -c 300)"
[ "$(players j1.out)" = '"players":["Bob"]' ] || fail "joiner 1 still lists the host: $(players j1.out)"
grep -q '"scene":19,' j1.out || fail "joiner 1 left the network menu"
grep -q '"seats":\[{[^}]*},{"name":"Alice"' j1.out || fail "joiner 1's seat 1 is not Alice"

# 2. The joiner leaves first: it listed the host, and a second host on the same port fails.
script h2 'sleep 4'
script j2 'sleep 1'
host h2 $((port + 1)) > h2.out 2> h2.err &
h2=$!
sleep 0.5
join j2 $((port + 1)) Bob > j2.out 2> j2.err || fail "joiner 2: $(cat j2.err)"
host j2 $((port + 1)) > taken.out 2> taken.err
[ $? -eq 2 ] || fail "a second host on a taken port did not exit with 2"
grep -q "ポート $((port + 1)) を使えません" taken.err || fail "taken port: $(cat taken.err)"
wait $h2 || fail "host 2: $(cat h2.err)"
[ "$(players j2.out)" = '"players":["Bob","Alice"]' ] || fail "joiner 2: $(players j2.out)"
[ "$(players h2.out)" = '"players":["Alice"]' ] || fail "host 2 still lists Bob: $(players h2.out)"

# 3. A joiner killed outright: it waits for the host, says when it is in the menu, and is killed at
# once; the host's run ends less than 10 s later, and Bob must be off its list by then.
script j3 'shot in_menu.png' 'sleep 60'
script h3 'sleep 9.5'
# Started straight from here, so $! is the game itself and not a shell around it.
"$exe" --headless --script j3.script --data data_j3 --join "127.0.0.1:$((port + 2))" --name Bob \
    > /dev/null 2> j3.err &
j3=$!
sleep 0.5
host h3 $((port + 2)) > h3.out 2> h3.err &
h3=$!
for _ in $(seq 1 150); do [ -s in_menu.png ] && break; sleep 0.1; done
[ -s in_menu.png ] || fail "joiner 3 never reached the network menu: $(cat j3.err)"
kill -KILL $j3
wait $h3 || fail "host 3: $(cat h3.err)"
[ "$(players h3.out)" = '"players":["Alice"]' ] || fail "killed Bob still listed: $(players h3.out)"

wait $lonely
[ $? -eq 2 ] || fail "a joiner without a host did not exit with 2"
grep -q "^tessarok: 127.0.0.1:$((port + 9)) を開けません$" lonely.err || fail "lonely: $(cat lonely.err)"
echo "network lobby: ok"
