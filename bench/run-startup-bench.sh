#!/usr/bin/env bash
# Every start-up, tick and idle measurement of the game window in one go: installs what is
# missing, builds, then runs bench/startup_bench.sh (game against a bare window, Xvfb and
# offscreen; first start against an ordinary one), the spaced tick benchmark under Xvfb, the
# strips' motion against drawing at the ticks only (pairs by turns; goal: a spin's processor
# time per second at most 2x) and bench/idle_bench.sh. The first spin, one sample per start,
# is also taken from starts of its own: the median of those.
#   bench/run-startup-bench.sh [--short] [--cores LIST]
#     --short       10 pairs, 250 ticks, 3 motion pairs, 5 first spins and 10 s idle instead
#                   of 30 pairs, 1000 ticks, 7 motion pairs, 15 first spins and 60 s
#     --cores LIST  the whole run (the X server too) pinned to these cores, e.g. 0,1
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pairs=30 ticks=1000 idle=60 motion=7 spins=15 cores=
while [ $# -gt 0 ]; do
    case "$1" in
        --short) pairs=10 ticks=250 idle=10 motion=3 spins=5 ;;
        --cores) cores=$2; shift ;;
        *) echo "usage: $0 [--short] [--cores LIST]" >&2; exit 2 ;;
    esac
    shift
done
. "$here/bench_env.sh"
bench_prepare
export ZORBIX_BENCH_PREPARED=1
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

echo "machine: $(nproc --all) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')), run on ${cores:-all cores}"
echo "game: $bench_game"
"${pin[@]}" "$here/startup_bench.sh" --pairs "$pairs"

work=$(mktemp -d)
trap 'bench_stop_xvfb; rm -rf "$work"' EXIT
bench_start_xvfb
echo "== spin ticks, Xvfb + openbox, $ticks ticks 60 ms apart, each with its repaint"
# A message box (say, a data folder that cannot be used) would wait for ever: bounded.
QT_QPA_PLATFORM=xcb "${pin[@]}" timeout 600 "$bench_ticks" "$work/data" "$ticks" 2>>"$bench_log" | awk '
    {v[$1] = $2; if ($1 == "slowest_ticks_of_spin") {$1 = ""; slowest = $0}}
    END {
        printf "%-44s %.2f / %.2f / %.2f ms (median / p99 / worst)\n", "spin tick", \
            v["tick_median_us"] / 1000, v["tick_p99_us"] / 1000, v["tick_worst_us"] / 1000
        printf "%-44s %d of %d (%d ticks had nothing to redraw)\n", "frames late for their 60 ms slot", \
            v["late_frames"], v["ticks"], v["unpainted_ticks"]
        printf "%-44s%s\n", "slowest ticks (their number in the spin)", slowest
        printf "%-44s %.2f ms (pull at the first frame to its first tick drawn)\n", "first spin", \
            v["first_spin_us"] / 1000
    }'
# A start of its own for each: the game started, the lever pulled at the first frame, one tick.
for _ in $(seq "$spins"); do
    QT_QPA_PLATFORM=xcb "${pin[@]}" timeout 600 "$bench_ticks" "$work/data" 1 2>>"$bench_log" |
        awk '$1 == "first_spin_us" {print $2 / 1000}'
done | bench_stats | awk -v n="$spins" '
    {printf "%-44s %.2f ms  (min %.2f, max %.2f)\n", "first spin, median of " n " starts", $1, $2, $3}'
echo "== spin with the strips' motion on / off (ticks only), $motion pairs by turns, 250 ticks each"
bench_pin=("${pin[@]}")
read -r on off med lo hi < <(QT_QPA_PLATFORM=xcb bench_motion_pairs "$motion" cpu_ms_per_s "$work/data" 250)
verdict=$(awk -v r="$med" 'BEGIN {print (r <= 2 ? "PASS" : "FAIL")}')
printf '%-44s %5.2fx  (min %.2f, max %.2f)   %s ms/s on, %s ms/s off; goal <= 2x: %s\n' \
    "spin processor time per second" "$med" "$lo" "$hi" "$on" "$off" "$verdict"
bench_stop_xvfb
ZORBIX_BENCH_MOTION_PAIRS=$motion "${pin[@]}" "$here/idle_bench.sh" "$idle"
