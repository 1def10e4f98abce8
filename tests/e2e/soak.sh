#!/usr/bin/env bash
# The soak tool: two random matches recorded and replayed give its one line of figures and no
# difference; a game whose replays differ, or that crashes, makes it fail and say so.
source "$(dirname "$0")/common.bash"
soak=$(cd "$(dirname "$0")/../.." && pwd)/tools/soak
line=$(SOAK_SEED=7 "$soak" 2 "$(dirname "$exe")") || fail "soak: $line"
[[ $line =~ ^matches=2\ ticks=[1-9][0-9]*\ differences=0\ crashes=0\ peak_memory=[0-9]+MiB\ seed=7$ ]] \
    || fail "figures: $line"

# A stand-in game that replays every match differently, or crashes when asked to.
mkdir "$work/bad"
cat > "$work/bad/tessarok" <<'GAME'
#!/usr/bin/env bash
[ -n "${CRASH:-}" ] && kill -SEGV $$
case " $* " in *" --replay "*) echo '{"ticks":2}' ;; *) echo '{"ticks":1}' ;; esac
GAME
chmod +x "$work/bad/tessarok"
out=$("$soak" 1 "$work/bad" 2> "$work/err") && fail "a differing replay passed: $out"
[[ $out == *differences=1\ crashes=0* ]] && grep -q 'differs' "$work/err" || fail "difference: $out"
out=$(CRASH=1 "$soak" 1 "$work/bad" 2> "$work/err") && fail "a crash passed: $out"
[[ $out == *differences=0\ crashes=1* ]] && grep -q 'crash' "$work/err" || fail "crash: $out"
echo "soak: ok"
