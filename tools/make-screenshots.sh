#!/usr/bin/env bash
# Takes the metainfo's screenshots from the built game, in a real X server (Xvfb) with a
# window manager (openbox), and writes them into packaging/screenshots/, where they are kept.
#   tools/make-screenshots.sh [BUILD_DIR]      (default build/)
# Run it again when the machine's look changes, and check the pictures before committing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
. "$top/tools/bootstrap.sh"
ZORBIX_PACKAGES="xvfb xauth openbox x11-utils xdotool imagemagick" zorbix_install_deps
out=$top/packaging/screenshots
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

export DISPLAY=:$((200 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb "$build/game/zorbix-slots" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorbix Slots - PRO$' | head -1)
xdotool windowactivate --sync "$window"
sleep 2
# No dates in the files, so a new run of an unchanged game changes nothing.
shot() { import -window "$window" -strip "$out/$1"; }
shot machine.png
xdotool key space
sleep 5
shot after-a-spin.png
identify "$out"/*.png
