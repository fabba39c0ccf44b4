# shellcheck shell=bash
# Sourced by the start-up, tick and idle benchmarks: the programs measured, a private X server
# with a window manager, and the statistics every benchmark reports.

bench_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_build=${ZORBIX_BENCH_BUILD:-$bench_top/build}
bench_game=${ZORBIX_BENCH_GAME:-$bench_build/game/zorbix-slots}
bench_bare=$bench_build/bench/zorbix_bare_window
bench_probe=$bench_build/bench/zorbix_start_probe
bench_ticks=$bench_build/bench/zorbix_tick_bench
export ZORBIX_ASSET_DIR=${ZORBIX_ASSET_DIR:-$bench_build/data}
# Where Qt's warnings go: they are not what is measured, but a failed run shows them.
bench_log=${ZORBIX_BENCH_LOG:-/tmp/zorbix-bench.log}

# Installs what the benchmarks need beyond the build and brings the build up to date.
bench_prepare() {
    . "$bench_top/tools/bootstrap.sh"
    ZORBIX_PACKAGES="$ZORBIX_PACKAGES $ZORBIX_BENCH_PACKAGES" zorbix_install_deps
    if [ -z "${ZORBIX_BENCH_BUILD:-}" ]; then zorbix_build "$bench_top" >/dev/null; fi
    local p
    for p in "$bench_game" "$bench_bare" "$bench_probe" "$bench_ticks"; do
        [ -x "$p" ] || { echo "missing $p: build first" >&2; return 1; }
    done
}

# Starts Xvfb on a free display with openbox as the window manager, as on a desktop (mapping a
# window then goes through the window manager), and exports DISPLAY; "bench_start_xvfb nowm"
# leaves the window manager out. bench_stop_xvfb ends both.
bench_start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    local display
    read -r display <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$display
    [ "${1:-}" = nowm ] && return 0
    openbox --sm-disable >/dev/null 2>&1 &
    bench_wm_pid=$!
    # openbox announces itself on the root window once it manages the screen.
    local _
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "the window manager did not start" >&2
    return 1
}

bench_stop_xvfb() {
    local p
    for p in ${bench_wm_pid:-} ${bench_xvfb_pid:-}; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    bench_wm_pid='' bench_xvfb_pid=''
}

# Numbers on standard input -> "median min max".
bench_stats() {
    sort -g | awk '{a[NR] = $1} END {
        m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
        printf "%.3f %.3f %.3f\n", m, a[1], a[NR]
    }'
}

# The strips' motion against the ticks-only drawing, by turns (on, off, on, off, ...):
#   bench_motion_pairs PAIRS KEY TICK_BENCH_ARGS...
# runs "$bench_ticks" TICK_BENCH_ARGS... on, then off, PAIRS times and prints, from the KEY
# line of each run, "median_on median_off ratio_median ratio_min ratio_max", the ratios being
# on/off within each pair. Each run is prefixed with the array bench_pin (e.g. taskset -c 0,1).
bench_pin=()
bench_motion_pairs() {
    local pairs=$1 key=$2 out on off _
    shift 2
    out=$(mktemp)
    for _ in $(seq "$pairs"); do
        on=$("${bench_pin[@]}" timeout 600 "$bench_ticks" "$@" on 2>>"$bench_log" | awk -v k="$key" '$1 == k {print $2}')
        off=$("${bench_pin[@]}" timeout 600 "$bench_ticks" "$@" off 2>>"$bench_log" | awk -v k="$key" '$1 == k {print $2}')
        if [ -z "$on" ] || [ -z "$off" ]; then
            echo "tick bench run failed (see $bench_log)" >&2
            rm -f "$out"
            return 1
        fi
        echo "$on $off" >>"$out"
    done
    local a b r
    a=$(awk '{print $1}' "$out" | bench_stats | awk '{print $1}')
    b=$(awk '{print $2}' "$out" | bench_stats | awk '{print $1}')
    r=$(awk '{print ($2 > 0 ? $1 / $2 : 99)}' "$out" | bench_stats)
    rm -f "$out"
    echo "$a $b $r"
}
