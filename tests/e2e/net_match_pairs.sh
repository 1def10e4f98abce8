#!/usr/bin/env bash
# Three pairs of processes play whole network matches over ENet on 127.0.0.1, the computer on
# both sides at different strengths: every run reaches game set, both summaries name the same
# winner (the host's seat 0 is the joiner's seat 1), and each names the other side as the session
# says. A host nobody joins gives up with code 2. Nothing is sent but to 127.0.0.1.
source "$(dirname "$0")/common.bash"
cd "$work"
port=$((25000 + $$ % 350 * 20 + 10))  # clear of the lobby test's ports and the ephemeral range
field() { grep -o "\"$2\":[a-z0-9-]*" "$1" | head -1 | cut -d: -f2; }

# Nobody comes: the host waits its 30 s, meanwhile the pairs play, and says so.
start=$SECONDS
"$exe" --headless --data lonely --host Room --name Alice --port $((port + 9)) --match duvor0 ruZEV \
    > lonely.out 2> lonely.err &
lonely=$!

# pair N HOST-PLAYER JOIN-PLAYER: both in the background; pids in pids[], names in runs[].
pids=() runs=()
pair() {
    local n=$1 p=$((port + $1))
    "$exe" --headless --data "h$n" --host Room --name Alice --port $p --match "$2" ruZEV \
        --lives 1 > "h$n.out" 2> "h$n.err" &
    pids+=($!) runs+=("h$n")
    "$exe" --headless --data "j$n" --join "127.0.0.1:$p" --name Bob --match "$3" ruZEV \
        --lives 1 > "j$n.out" 2> "j$n.err" &
    pids+=($!) runs+=("j$n")
}
pair 1 duvor3 duvor2
pair 2 duvor1 duvor3
pair 3 duvor2 duvor0
for i in "${!pids[@]}"; do
    run=${runs[$i]}
    wait "${pids[$i]}" ||
        fail "$run exited with $?: $(head -c 300 "$run.out") $(grep -v '^ \|^-\|^Supp' "$run.err" | head -5)"
done

for n in 1 2 3; do
    for side in h j; do
        [ "$(field $side$n.out game_set)" = true ] || fail "pair $n $side: no game set: $(head -c 300 $side$n.out)"
    done
    hw=$(field h$n.out winner) jw=$(field j$n.out winner)
    [ "$hw" -ge 0 ] && [ "$jw" = $((1 - hw)) ] || fail "pair $n: host's winner $hw, joiner's $jw"
    grep -q '"seats":\[{"name":"duvor"[^}]*},{"name":"ruZEV"' h$n.out || fail "host $n's seats"
    grep -q '"seats":\[{"name":"duvor"[^}]*},{"name":"Alice"' j$n.out || fail "joiner $n's seats"
done

wait $lonely
[ $? -eq 2 ] || fail "a host without a peer did not exit with 2"
grep -q '^tessarok: nobody joined within 30 s$' lonely.err || fail "lonely: $(cat lonely.err)"
[ $((SECONDS - start)) -ge 29 ] || fail "the host gave up after $((SECONDS - start)) s"
echo "network matches: ok"
