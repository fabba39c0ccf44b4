#!/usr/bin/env bash
# The shipped game left alone with its window shown under Xvfb (window manager: openbox) and
# no spin running: processor time and wake-ups per second over SECONDS (default 60), summed
# over all its threads. A wake-up is a voluntary context switch (/proc/PID/task/*/status): a
# thread went to sleep and was woken again. Processor time is from /proc/PID/task/*/schedstat.
# Then the idle window with the strips' motion code on against off (the tick benchmark's
# window, its own timers running), ZORBIX_BENCH_MOTION_PAIRS pairs (default 5) by turns of
# SECONDS / 2 each; goal: no timer of the motion runs idle, so on costs what off does.
#   bench/idle_bench.sh [SECONDS]
set -euo pipefail
. "$(dirname "$0")/bench_env.sh"
seconds=${1:-60}
[ -n "${ZORBIX_BENCH_PREPARED:-}" ] || bench_prepare

work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; bench_stop_xvfb; rm -rf "$work"' EXIT
bench_start_xvfb
export QT_QPA_PLATFORM=xcb
"$bench_game" --data-dir "$work/data" >>"$bench_log" 2>&1 &
game=$!
for _ in $(seq 200); do
    xwininfo -name "Zorbix Slots - PRO" >/dev/null 2>&1 && break
    sleep 0.05
done
xwininfo -name "Zorbix Slots - PRO" >/dev/null 2>&1 || { echo "the game window did not show" >&2; exit 1; }
sleep 3  # start-up work after the first frame has ended

# One line per thread: tid name cpu_ns voluntary nonvoluntary.
sample() {
    local t
    for t in /proc/"$game"/task/*; do
        awk -v tid="${t##*/}" -v name="$(tr ' ' _ <"$t/comm")" -v cpu="$(cut -d' ' -f1 "$t/schedstat")" '
            /^voluntary_ctxt_switches/ {v = $2}
            /^nonvoluntary_ctxt_switches/ {n = $2}
            END {print tid, name, cpu, v, n}' "$t/status"
    done 2>/dev/null
}
sample >"$work/before"
sleep "$seconds"
sample >"$work/after"
kill -0 "$game" 2>/dev/null || { echo "the game ended during the idle run" >&2; exit 1; }

echo "== idle, Xvfb + openbox, $seconds s, window shown, no spin"
awk -v s="$seconds" '
    NR == FNR {cpu[$1] = $3; vol[$1] = $4; inv[$1] = $5; next}
    {
        # A thread started during the run counts from zero.
        dc = $3 - cpu[$1]; dv = $4 - vol[$1]; di = $5 - inv[$1]
        tc += dc; tv += dv; ti += di
        if (dv > 0 || dc > 0) printf "  thread %-16s %7.2f wake-ups/s  %6.3f%% cpu\n", $2, dv / s, 100 * dc / (s * 1e9)
    }
    END {
        printf "%-44s %6.2f /s   (involuntary switches %.2f /s)\n", "idle wake-ups, all threads", tv / s, ti / s
        printf "%-44s %6.3f%% of one core\n", "idle processor time", 100 * tc / (s * 1e9)
    }' "$work/before" "$work/after"
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=

pairs=${ZORBIX_BENCH_MOTION_PAIRS:-5}
each=$(( seconds / 2 > 0 ? seconds / 2 : 1 ))
echo "== idle with the strips' motion on / off, $pairs pairs by turns, $each s each"
read -r on off med lo hi < <(bench_motion_pairs "$pairs" idle_cpu_ms_per_s "$work/motion" --idle "$each")
# Within 1.2x, or within 0.5 ms of processor time a second (0.05% of a core) of each other.
verdict=$(awk -v r="$med" -v a="$on" -v b="$off" 'BEGIN {print (r <= 1.2 || a - b <= 0.5 ? "PASS" : "FAIL")}')
printf '%-44s %5.2fx  (min %.2f, max %.2f)   %s ms/s on, %s ms/s off; goal <= 1.2x: %s\n' \
    "idle processor time per second" "$med" "$lo" "$hi" "$on" "$off" "$verdict"
