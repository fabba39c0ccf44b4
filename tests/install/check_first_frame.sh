#!/usr/bin/env bash
# The start-up benchmark's ground: the game's ZORBIX_QUIT_AT_FIRST_FRAME switch ends the game
# at its first frame after a normal start-up (its machine file and configuration created), and
# the bare window it is compared with links Qt Widgets alone, so none of the game's libraries
# load into it.
#   check_first_frame.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen ZORBIX_ASSET_DIR=$build/data

bare=$build/bench/zorbix_bare_window
extra=$(readelf -d "$bare" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' |
    grep -vE '^(libQt6(Widgets|Gui|Core)\.so\.6|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libc\.so\.6|libm\.so\.6|ld-linux.*|lib(asan|ubsan)\.so\.[0-9]+|libGLX\.so\.0|libOpenGL\.so\.0)$' || true)
[ -z "$extra" ] || fail "the bare window links more than Qt Widgets: $extra"

probe=$build/bench/zorbix_start_probe
for run in "game|$build/game/zorbix-slots --data-dir $work/data" "bare|$bare"; do
    name=${run%%|*}
    # shellcheck disable=SC2086  # the command line is split on purpose
    out=$(ZORBIX_QUIT_AT_FIRST_FRAME=1 "$probe" 60 ${run#*|} 2>"$work/$name.log") ||
        fail "$name did not end at its first frame: $(cat "$work/$name.log")"
    [[ $out =~ ^first_frame_ms\ [0-9.]+\ exit_ms\ [0-9.]+\ peak_rss_kb\ [0-9]+$ ]] ||
        fail "$name: unexpected probe output: $out"
done
for f in Slots.ini zorbix.conf; do
    [ -s "$work/data/$f" ] || fail "the game ended before its start-up wrote $f"
done
# A new settings.ini is made after the first frame, its initial password hashed off the
# start-up path; the next start makes it again.
[ ! -e "$work/data/settings.ini" ] || fail "the first start hashed the initial password before its first frame"
# Nor are the libraries of sound output, printing and the venue's link loaded before it: they
# are modules. libpq alone would bring some twenty more (TLS, Kerberos, LDAP) into every start.
extra=$(readelf -d "$build/game/zorbix-slots" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' |
    grep -E 'Multimedia|PrintSupport|Svg|pulse|cups|libpq|ssl|crypto|gssapi|krb5|ldap' || true)
[ -z "$extra" ] || fail "the game links what it loads on first use: $extra"
# The venue's module reads journal.db through the program's SQLite, never a copy of its own
# (two copies in one process do not see each other's POSIX locks).
link=$build/modules/zorbix-venue-link.so
if ! readelf -d "$build/game/zorbix-slots" | grep -q 'NEEDED.*libsqlite3'; then
    ! readelf -d "$link" | grep -q 'NEEDED.*libsqlite3' || fail "the venue module links a second SQLite"
    missing=$(comm -23 <(nm -D --undefined-only "$link" | awk '$2 ~ /^sqlite3_/ {print $2}' | sort -u) \
        <(nm -D --defined-only "$build/game/zorbix-slots" | awk '{print $3}' | sort -u))
    [ -z "$missing" ] || fail "the game does not give the venue module its SQLite: $missing"
    copy=$(nm "$link" | grep -E ' [Tt] sqlite3_open_v2$' || true)
    [ -z "$copy" ] || fail "the venue module holds a copy of SQLite"
fi
# Its pictures are read as the PNGs they are: no image-format plugin (and the SVG and JPEG
# libraries behind them) loads to be asked whether it reads them.
LD_DEBUG=files ZORBIX_QUIT_AT_FIRST_FRAME=1 "$build/game/zorbix-slots" --data-dir "$work/data" \
    >/dev/null 2>"$work/loads.log" || fail "the game did not start: $(tail -5 "$work/loads.log")"
plugins=$(grep -o 'plugins/imageformats/[^ ]*' "$work/loads.log" | sort -u || true)
[ -z "$plugins" ] || fail "image-format plugins loaded before the first frame: $plugins"
# A machine without a venue never loads its link, nor libpq through anything else.
pq=$(grep -oE '(zorbix-venue-link|libpq)\.so[^ ]*' "$work/loads.log" | sort -u || true)
[ -z "$pq" ] || fail "the venue's libraries loaded in a game without a venue: $pq"
echo "game and bare window end at their first frame"
