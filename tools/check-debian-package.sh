#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source twice, in two folders of different
# depth, with a different time zone and umask, as two machines would; the two builds must give
# identical packages byte for byte. Then lintian --pedantic must report no error and no
# warning, and the package must unpack, start and validate like an installed build.
#   tools/check-debian-package.sh [OUT_DIR]     (default build-deb/; the packages end up there)
# ZORBIX_DEB_JOBS sets the build's parallel jobs (default 4: the machine is shared).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
ZORBIX_PACKAGES="$ZORBIX_PACKAGES $ZORBIX_PACKAGE_BUILD_PACKAGES" zorbix_install_deps
out=${1:-$top/build-deb}
jobs=${ZORBIX_DEB_JOBS:-4}

fail() { echo "FAIL: $*" >&2; exit 1; }

# Under the worktree so the compiler cache, set up with a base folder above it, serves both.
rm -rf "$out"
mkdir -p "$out/one" "$out/two/deeper/still"
# What git tracks and what it would track: the tree as it would be committed, without build/.
copy() {
    mkdir -p "$1"
    (cd "$top" && git ls-files -co --exclude-standard -z) |
        (cd "$top" && tar --null -T - -cf -) | tar -xf - -C "$1"
}
build() {
    local dir=$1 tz=$2 mask=$3
    copy "$dir/zorbix-slots"
    (cd "$dir/zorbix-slots" && umask "$mask" && TZ=$tz DEB_BUILD_OPTIONS="parallel=$jobs" \
        dpkg-buildpackage -us -uc -b >"$dir/build.log" 2>&1) ||
        { tail -40 "$dir/build.log" >&2; fail "dpkg-buildpackage failed in $dir (log: $dir/build.log)"; }
}
build "$out/one" UTC 022
build "$out/two/deeper/still" Pacific/Auckland 002

differ=
for f in "$out"/one/*.deb; do
    name=$(basename "$f")
    other=$out/two/deeper/still/$name
    [ -e "$other" ] || fail "the second build made no $name"
    if ! cmp -s "$f" "$other"; then
        differ="$differ $name"
        mkdir -p "$out/diff/$name/one" "$out/diff/$name/two"
        dpkg-deb -R "$f" "$out/diff/$name/one"
        dpkg-deb -R "$other" "$out/diff/$name/two"
        diff -rq "$out/diff/$name/one" "$out/diff/$name/two" >&2 || true
    fi
done
[ -z "$differ" ] || fail "the two builds differ in:$differ (unpacked under $out/diff)"
echo "two builds, identical packages: $(cd "$out/one" && sha256sum ./*.deb | sed 's|\./||' | tr '\n' ';')"

changes=$(ls "$out"/one/zorbix-slots_*.changes)
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; fail "lintian reports errors or warnings"; }
echo "lintian --pedantic: no error, no warning; its remaining tags:"
sed 's/^/  /' "$out/lintian.log"

deb=$(ls "$out"/one/zorbix-slots_*.deb)
ddeb=$(ls "$out"/one/zorbix-slots-dbgsym_*.deb)
"$top/tests/install/check_install.sh" --deb "$deb" "$ddeb"
mv "$out"/one/*.deb "$out"/one/*.changes "$out"/one/*.buildinfo "$out"/
rm -rf "$out/one" "$out/two"
echo "packages in $out"
