# Sourced by ./play and ./test: installs missing Debian packages, then configures and builds.
# Everything goes into one build folder so repeated runs are incremental.

ZORBIX_PACKAGES="cmake ninja-build g++ pkg-config libfontconfig-dev libpng-dev qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  qt6-qpa-plugins libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-dejavu-core libgl-dev desktop-file-utils appstream dpkg-dev poppler-utils
  libsqlite3-dev libebur128-dev clang-format libpq-dev postgresql qt6-tools-dev qt6-l10n-tools iproute2 nftables qt6-translations-l10n"
# The Debian package's build and check (tools/check-debian-package.sh, ./test --long).
ZORBIX_PACKAGE_BUILD_PACKAGES="debhelper lintian fakeroot"
# The start-up, tick and idle benchmarks (bench/run-startup-bench.sh) also need these.
ZORBIX_BENCH_PACKAGES="xvfb openbox x11-utils"

zorbix_missing_packages() {
    local missing="" p
    for p in $ZORBIX_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

zorbix_install_deps() {
    local missing
    missing=$(zorbix_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing missing packages:$missing"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "need root or sudo to install:$missing" >&2; return 1; }
        sudo="sudo"
    fi
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing || return 1
}

zorbix_build() {
    local top="$1"
    local build="$top/build"
    local werror=OFF
    [ "${CI:-}" = true ] && werror=ON
    if [ ! -f "$build/build.ninja" ] || [ "${ZORBIX_RECONFIGURE:-}" = 1 ]; then
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBIX_WERROR=$werror || return 1
    fi
    cmake --build "$build" --parallel "$(nproc)"
}
