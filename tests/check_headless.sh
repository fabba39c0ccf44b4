#!/bin/sh
# Fails when a headless library (engine, settings, players, player_mode, journal) includes a Gui or Widgets header.
top=${1:-.}
hits=$(grep -rnE '#include *<(Qt(Gui|Widgets|Multimedia|PrintSupport|Svg)/|Q(Widget|Application|Painter|Image|Pixmap|Color|Font)\b)' \
  "$top/engine" "$top/settings" "$top/players" "$top/player_mode" "$top/journal" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "headless library includes a GUI header:"
  echo "$hits"
  exit 1
fi
echo "headless layers clean"
