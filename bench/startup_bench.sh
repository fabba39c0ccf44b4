#!/usr/bin/env bash
# Start-up of the shipped game against a bare Qt Widgets window (bench/bare_window.cpp), run
# alternately, game then bare, PAIRS times; then a first start on a new data folder against an
# ordinary start, alternately too. Each figure is the median of the per-pair ratios, with the
# smallest and largest. Times run from the fork to the first painted frame (the game's
# ZORBIX_QUIT_AT_FIRST_FRAME switch); memory is the peak resident set of the whole run.
#   bench/startup_bench.sh [--pairs N] [xvfb] [offscreen] [xvfb-nowm]
# (default: 30 pairs, xvfb and offscreen). Under xvfb the window manager is openbox; xvfb-nowm
# is Xvfb alone. Set ZORBIX_BENCH_BUILD to use a build as it is.
set -euo pipefail
. "$(dirname "$0")/bench_env.sh"

pairs=30 platforms=()
while [ $# -gt 0 ]; do
    case "$1" in
        --pairs) pairs=$2; shift ;;
        xvfb | offscreen | xvfb-nowm) platforms+=("$1") ;;
        *) echo "usage: $0 [--pairs N] [xvfb] [offscreen] [xvfb-nowm]" >&2; exit 2 ;;
    esac
    shift
done
[ ${#platforms[@]} -gt 0 ] || platforms=(xvfb offscreen)
[ -n "${ZORBIX_BENCH_PREPARED:-}" ] || bench_prepare

work=$(mktemp -d)
trap 'bench_stop_xvfb; rm -rf "$work"' EXIT
export ZORBIX_QUIT_AT_FIRST_FRAME=1

# One run -> "first_frame_ms peak_rss_kb".
probe() {
    local out
    out=$("$bench_probe" 60 "$@" 2>>"$bench_log") || {
        echo "run failed: $* (see $bench_log)" >&2
        exit 1
    }
    echo "$out" | awk '{print $2, $6}'
}

# Columns A and B of a file of pairs -> "median min max" of A/B.
ratio() { awk -v a="$2" -v b="$3" '{print $a / $b}' "$1" | bench_stats; }
median() { awk -v c="$2" '{print $c}' "$1" | bench_stats | awk '{print $1}'; }
say_ratio() {  # label, file, column A, column B, unit text for A and B
    read -r med lo hi < <(ratio "$2" "$3" "$4")
    printf '%-44s %5.2fx  (min %.2f, max %.2f)   %s\n' "$1" "$med" "$lo" "$hi" "$5"
}

for platform in "${platforms[@]}"; do
    if [ "$platform" = xvfb ]; then
        bench_start_xvfb
        export QT_QPA_PLATFORM=xcb
        where="Xvfb + openbox"
    elif [ "$platform" = xvfb-nowm ]; then
        bench_start_xvfb nowm
        export QT_QPA_PLATFORM=xcb
        where="Xvfb, no window manager"
    else
        export QT_QPA_PLATFORM=offscreen
        where="offscreen"
    fi
    ordinary=$work/$platform-ordinary
    # The first start creates the data files; every start after it is an ordinary one. One run
    # of each program first, so the file cache is warm for all measured runs alike.
    probe "$bench_game" --data-dir "$ordinary" >/dev/null
    probe "$bench_bare" >/dev/null

    vs_bare=$work/$platform-vs-bare
    for _ in $(seq "$pairs"); do
        echo "$(probe "$bench_game" --data-dir "$ordinary") $(probe "$bench_bare")"
    done >"$vs_bare"
    fresh=$work/$platform-fresh
    for i in $(seq "$pairs"); do
        echo "$(probe "$bench_game" --data-dir "$work/new-$platform-$i") $(probe "$bench_game" --data-dir "$ordinary")"
    done >"$fresh"

    echo "== start-up, $where, $pairs pairs"
    say_ratio "first frame vs bare window" "$vs_bare" 1 3 \
        "$(printf 'game %.1f ms, bare %.1f ms' "$(median "$vs_bare" 1)" "$(median "$vs_bare" 3)")"
    say_ratio "peak memory vs bare window" "$vs_bare" 2 4 \
        "$(printf 'game %.1f MiB, bare %.1f MiB' "$(median "$vs_bare" 2 | awk '{print $1 / 1024}')" \
            "$(median "$vs_bare" 4 | awk '{print $1 / 1024}')")"
    say_ratio "first start (new data folder) vs ordinary" "$fresh" 1 3 \
        "$(printf 'first %.1f ms, ordinary %.1f ms' "$(median "$fresh" 1)" "$(median "$fresh" 3)")"
    say_ratio "first start peak memory vs ordinary" "$fresh" 2 4 \
        "$(printf 'first %.1f MiB, ordinary %.1f MiB' "$(median "$fresh" 2 | awk '{print $1 / 1024}')" \
            "$(median "$fresh" 4 | awk '{print $1 / 1024}')")"
    bench_stop_xvfb
done
