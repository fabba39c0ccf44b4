#!/usr/bin/env bash
# Measures the game window against a bare Qt window in the same run and checks the goals:
# first frame and resident memory at most 1.5 times the bare window's, one animation tick
# with its repaint at most 2 ms at the worst of 1000, idle processor use under 1% of a core,
# and the strips drawn at display rate against drawn at the ticks only, run by turns (on, off,
# on, off, ...): a spin's processor time per second at most twice, idle no more than 1.2 times
# (and 0.05% of a core) above, both as the median of the per-pair ratios.
#   bench/gui_bench.sh [BUILD_DIR] [--xvfb]     (default build dir: ./build, platform offscreen)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build xvfb=0
for a in "$@"; do
  case "$a" in --xvfb) xvfb=1 ;; *) build=$a ;; esac
done
bench=$build/bench/zorbix_gui_bench
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 1; }
export ZORBIX_ASSET_DIR=${ZORBIX_ASSET_DIR:-$build/data}

if [ "$xvfb" = 1 ]; then
  disp=:$((190 + RANDOM % 50))
  Xvfb "$disp" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=$disp QT_QPA_PLATFORM=xcb
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
else
  export QT_QPA_PLATFORM=offscreen
fi

data=$(mktemp -d)
trap 'rm -rf "$data"; [ -n "${xvfb_pid:-}" ] && kill $xvfb_pid 2>/dev/null || true' EXIT
# A first start creates the settings files (hashing the initial password); measure the
# ordinary start that follows it.
"$bench" memory game "$data" >/dev/null 2>&1

value() { "$@" 2>/dev/null | awk '{print $2}'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

launch_ms() {  # kind: milliseconds from fork to the first painted frame, median of 9
  for _ in $(seq 9); do
    start=$(date +%s%N)
    frame=$(value "$bench" first-frame "$1" "$data")
    echo $(( (frame - start) / 1000 ))
  done | median | awk '{printf "%.1f", $1 / 1000}'
}
rss_kb() { for _ in 1 2 3; do value "$bench" memory "$1" "$data"; done | median; }

game_ms=$(launch_ms game); bare_ms=$(launch_ms bare)
game_kb=$(rss_kb game); bare_kb=$(rss_kb bare)
ticks=$("$bench" ticks "$data" 2>/dev/null)
worst=$(echo "$ticks" | awk '/tick_worst_us/ {print $2}')
mid=$(echo "$ticks" | awk '/tick_median_us/ {print $2}')
cpu=$(value "$bench" idle "$data" 10)

pairs() {  # mode seconds: "on off on/off" for each of five pairs, run by turns
  for _ in 1 2 3 4 5; do
    on=$(value "$bench" "$1" "$data" "$2" on)
    off=$(value "$bench" "$1" "$data" "$2" off)
    awk -v a="$on" -v b="$off" 'BEGIN {printf "%s %s %.3f\n", a, b, (b > 0 ? a / b : 99)}'
  done
}
column() { awk -v c="$1" '{print $c}' | median; }
spin=$(pairs spins 6)
idle=$(pairs idle 5)

status=0
check() {  # name, measured text, pass (0/1)
  if [ "$3" = 1 ]; then echo "PASS  $1: $2"; else echo "FAIL  $1: $2"; status=1; fi
}
echo "platform: $QT_QPA_PLATFORM"
ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", g / b}')
check "first frame" "game $game_ms ms, bare $bare_ms ms, ratio $ratio (goal <= 1.5)" \
  "$(awk -v r="$ratio" 'BEGIN {print (r <= 1.5)}')"
ratio=$(awk -v g="$game_kb" -v b="$bare_kb" 'BEGIN {printf "%.2f", g / b}')
check "resident memory" "game $game_kb kB, bare $bare_kb kB, ratio $ratio (goal <= 1.5)" \
  "$(awk -v r="$ratio" 'BEGIN {print (r <= 1.5)}')"
check "animation tick" "worst $worst us, median $mid us of 1000 (goal worst <= 2000 us)" \
  "$(awk -v w="$worst" 'BEGIN {print (w <= 2000)}')"
check "idle processor" "$cpu% of a core over 10 s with the timers running (goal < 1%)" \
  "$(awk -v c="$cpu" 'BEGIN {print (c < 1)}')"
on=$(echo "$spin" | column 1); off=$(echo "$spin" | column 2); ratio=$(echo "$spin" | column 3)
check "spin drawn at display rate" \
  "$on ms/s, at the ticks only $off ms/s, median ratio $ratio of 5 pairs (goal <= 2)" \
  "$(awk -v r="$ratio" 'BEGIN {print (r <= 2)}')"
on=$(echo "$idle" | column 1); off=$(echo "$idle" | column 2); ratio=$(echo "$idle" | column 3)
check "idle with the motion code" \
  "$on%, without $off%, median ratio $ratio of 5 pairs (goal <= 1.2 or within 0.05% of a core)" \
  "$(awk -v r="$ratio" -v a="$on" -v b="$off" 'BEGIN {print (r <= 1.2 || a - b <= 0.05)}')"
exit $status
