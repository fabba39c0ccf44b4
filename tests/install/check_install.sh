#!/usr/bin/env bash
# Installs the build into a temporary prefix (or unpacks a built Debian package) and starts the
# installed programs the way a user would: the game must find its pictures and sounds in the
# share folder, and the desktop files must pass their validators.
#   check_install.sh BUILD_DIR                 cmake --install into a temporary prefix
#   check_install.sh --deb DEB DBGSYM_DEB      the package dpkg-buildpackage made
set -euo pipefail
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
game=
app_id=com.zorbix.slots

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$1" = --deb ]; then
    mode=deb
    deb=$2
    ddeb=$3
    version=$(dpkg-deb -f "$deb" Version)
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6multimedia6 libsodium23 libpq5 qt6-qpa-plugins; do
        [[ $depends == *"$lib"* ]] || fail "package does not depend on $lib: $depends"
    done
    dpkg-deb -x "$deb" "$work/root"
    prefix=$work/root/usr
    # Debian's games layout: programs in /usr/games, their data in /usr/share/games.
    bin=games
    data_dir=share/games/zorbix-slots
    # The programs ship stripped; their debug symbols are in the -dbgsym package, by build id.
    [ "$(dpkg-deb -f "$ddeb" Depends)" = "zorbix-slots (= $version)" ] ||
        fail "the -dbgsym package does not depend on this zorbix-slots"
    dpkg-deb -x "$ddeb" "$work/dbgsym"
    for p in zorbix-slots zorbix-odds; do
        ! readelf -S "$prefix/$bin/$p" | grep -q '\.debug_info' || fail "$p is not stripped"
        id=$(readelf -n "$prefix/$bin/$p" | sed -n 's/.*Build ID: //p')
        debug=$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
        [ -n "$id" ] && readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' ||
            fail "no debug symbols for $p (build id ${id:-none}) in the -dbgsym package"
    done
    grep -qx "Exec=/usr/games/zorbix-slots" "$prefix/share/applications/$app_id.desktop" ||
        fail "the desktop file does not start /usr/games/zorbix-slots"
    for m in zorbix-slots.6 zorbix-odds.6; do
        [ -s "$prefix/share/man/man6/$m.gz" ] || fail "manual page $m not installed compressed"
    done
else
    mode=prefix
    build=$1
    version=${ZORBIX_VERSION:?set ZORBIX_VERSION to the version the programs must report}
    cmake --install "$build" --prefix "$work/root" >/dev/null || fail "cmake --install failed"
    prefix=$work/root
    bin=bin
    data_dir=share/zorbix-slots
    for m in zorbix-slots.6 zorbix-odds.6; do
        [ -s "$prefix/share/man/man6/$m" ] || fail "manual page $m not installed"
    done
fi

for f in $bin/zorbix-slots $bin/zorbix-odds share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
         $data_dir/pictures/cabinet.png $data_dir/pictures/strips@2x.png; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for side in 48 128 256; do
    [ -e "$prefix/share/icons/hicolor/${side}x${side}/apps/$app_id.png" ] || fail "icon $side missing"
done
[ "$(ls "$prefix"/$data_dir/sounds/*.wav | wc -l)" = 16 ] || fail "not all sixteen sounds installed"
[ -e "$prefix/$data_dir/manual/MANUAL.md" ] || fail "the operator's manual is not installed"
# Sound output, printing and the venue's link are modules the game loads on first use, from
# its own folder.
for m in zorbix-sound zorbix-print zorbix-venue-link; do
    compgen -G "$prefix/lib*/zorbix-slots/$m.so" >/dev/null ||
        compgen -G "$prefix/lib/*/zorbix-slots/$m.so" >/dev/null || fail "module $m not installed"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop file invalid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" \
    >/dev/null || fail "metainfo invalid"

# Both programs answer the usual options; a bad one is a one-line error with exit code 2.
for p in zorbix-slots zorbix-odds; do
    "$prefix/$bin/$p" --version | grep -qF "$version" || fail "$p --version"
    "$prefix/$bin/$p" --help | grep -qi "usage" || fail "$p --help"
    set +e
    err=$("$prefix/$bin/$p" --no-such-option 2>&1 >/dev/null)
    rc=$?
    set -e
    [ "$rc" = 2 ] || fail "$p: bad option gave exit code $rc"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$p: bad option error is not one line: $err"
done

# Starts the installed game on $data and waits until `$2` (a shell test) holds, then ends it;
# `$1` names that game in the messages. A start-up on a busy machine (or under the sanitizers)
# takes many times its usual second, so the wait has minutes to spare.
run_installed_until() {
    env -u ZORBIX_ASSET_DIR QT_QPA_PLATFORM=offscreen "$prefix/$bin/zorbix-slots" --data-dir "$data" \
        >"$log" 2>&1 &
    game=$!
    started=
    for _ in $(seq 1200); do
        kill -0 "$game" 2>/dev/null || fail "$1 ended on its own: $(cat "$log")"
        if eval "$2"; then
            started=1
            break
        fi
        sleep 0.1
    done
    [ -n "$started" ] || fail "$1 did not get there within two minutes: $(cat "$log")"
    # The queued loading of the sounds themselves reports what it misses a moment later.
    sleep 0.5
    kill "$game" 2>/dev/null || fail "$1 ended on its own: $(cat "$log")"
    wait "$game" 2>/dev/null || true
    game=
}

# The installed game far enough that it has loaded its pictures, its sound module and sounds
# and created its files in the data folder.
data=$work/home-data
log=$work/game.log
run_installed_until "the installed game" \
    '[ -s "$data/settings.ini" ] && [ -s "$data/Slots.ini" ] &&
     grep -q "zorbix-sound\.so" "/proc/$game/maps" 2>/dev/null'
[ -s "$data/settings.ini" ] || fail "the installed game did not start: $(cat "$log")"
if grep -E "not found" "$log"; then fail "the installed game misses some of its files"; fi

# With a venue in zorbix.conf the installed game loads its link module too (the server need not
# be there: the shipper only queues).
printf '\n[Venue]\nServer=host=127.0.0.1 port=1 dbname=zorbix\nMachine=bar-1\n' >>"$data/zorbix.conf"
run_installed_until "the installed game with a venue" \
    'grep -q "zorbix-venue-link\.so" "/proc/$game/maps" 2>/dev/null'
if grep -E "not found|cannot be loaded" "$log"; then fail "the installed game misses a module"; fi
echo "installed game ($mode) found its pictures and sounds"
