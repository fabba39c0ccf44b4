#!/bin/sh
# Fails when a headless library (engine, settings, players, player_mode, and the test fakes outside
# tests/support/widgets) includes a Gui or Widgets header.
top=${1:-.}
hits=$(grep -rnE --exclude-dir=widgets '#include *<(Qt(Gui|Widgets|Multimedia|PrintSupport|Svg)/|Q(Widget|Application|Painter|Image|Pixmap|Color|Font)\b)' \
  "$top/engine" "$top/settings" "$top/players" "$top/player_mode" "$top/tests/support" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "headless library includes a GUI header:"
  echo "$hits"
  exit 1
fi
echo "headless layers clean"
