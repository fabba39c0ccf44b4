#!/bin/sh
# Fails when a headless library, or a test fake outside tests/support/widgets, includes a Gui or
# Widgets header.
top=${1:-.}
headless="product layout engine settings players player_mode journal books venue odds session tests/support"
dirs=""
for d in $headless; do [ -d "$top/$d" ] && dirs="$dirs $top/$d"; done
hits=$(grep -rnE --exclude-dir=widgets '#include *<(Qt(Gui|Widgets|Multimedia|PrintSupport|Svg)/|Q(Widget|Application|Painter|Image|Pixmap|Color|Font)\b)' \
  $dirs 2>/dev/null)
if [ -n "$hits" ]; then
  echo "headless library includes a GUI header:"
  echo "$hits"
  exit 1
fi
echo "headless layers clean:$headless"
