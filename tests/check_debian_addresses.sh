#!/bin/sh
# Fails when the Debian source package gives another homepage or maker's address than the
# build does (CMakeLists.txt, which the metainfo, the About picture and the help take them
# from): dpkg reads debian/ before CMake runs, so its files hold copies of their own.
top=${1:-.}
cd "$top" || exit 2
value() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" CMakeLists.txt; }
home=$(value ZORBIX_HOMEPAGE)
mail=$(value ZORBIX_MAKER_EMAIL)
maker=$(value ZORBIX_MAKER)
if [ -z "$home" ] || [ -z "$mail" ] || [ -z "$maker" ]; then
    echo "CMakeLists.txt sets no ZORBIX_HOMEPAGE, ZORBIX_MAKER_EMAIL or ZORBIX_MAKER"
    exit 1
fi
status=0
expect() {
    grep -qxF "$2" "$1" || { echo "$1 has no line \"$2\""; status=1; }
}
expect debian/control "Homepage: $home"
expect debian/control "Maintainer: $maker <$mail>"
expect debian/copyright "Source: $home"
expect debian/copyright "Upstream-Contact: $maker <$mail>"
# No other address of the maker's anywhere in debian/ (the changelog's signatures included).
domain=${mail#*@}
others=$(grep -rhoE "[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+|https?://[^ >]+" debian |
    grep -F "$domain" | grep -vxF "$mail" | grep -vxF "$home" | sort -u)
if [ -n "$others" ]; then
    echo "debian/ names addresses the build does not:"
    echo "$others"
    status=1
fi
exit $status
