#!/bin/sh
# Installs what is missing, builds, then plays or tests.
#   ./setup.sh play [game options]   build a release and open the game window
#   ./setup.sh test                  build with sanitizers and warnings as errors, run every test
#   ./setup.sh package               build the Debian package in build/package
#   ./setup.sh fuzz [SECONDS]        build the fuzz targets with clang and fuzz every file reader
set -eu
cd "$(dirname "$0")"

PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
libsdl2-mixer-dev libpng-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev"
TEST_PACKAGES="xvfb xauth xdotool imagemagick python3 desktop-file-utils appstream"
# The Debian package: its build, its checks (also run by the tests) and the font it uses.
PACKAGE_PACKAGES="dpkg-dev debhelper lintian appstream-util fonts-quicksand man-db"
# Only for the fuzz targets: the default build and tests use g++.
FUZZ_PACKAGES="clang libclang-rt-dev"

install_missing() {
    missing=""
    for p in $*; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
    else
        echo "Missing packages. Run this, then try again:" >&2
        echo "  sudo apt-get install -y$missing" >&2
        exit 1
    fi
}

# Every core builds and tests: the tests keep their own temporary folders and displays.
jobs=$(nproc 2>/dev/null || echo 2)

mode="${1:-}"
[ $# -gt 0 ] && shift
case "$mode" in
play)
    install_missing $PACKAGES
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKB_TESTS=OFF -DKB_BENCH=OFF
    cmake --build build/release -j "$jobs" --target kotori-bento
    exec build/release/kotori-bento "$@"
    ;;
test)
    install_missing $PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_WERROR=ON
    cmake --build build/test -j "$jobs"
    ctest --test-dir build/test --output-on-failure -j "$jobs"
    ;;
package)
    install_missing $PACKAGES $PACKAGE_PACKAGES
    sh dist/build-deb.sh build/package "$jobs"
    echo "Install it with: sudo apt-get install ./build/package/kotori-bento_*_$(dpkg --print-architecture).deb"
    ;;
fuzz)
    install_missing $PACKAGES $FUZZ_PACKAGES
    CXX=clang++ CC=clang cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKB_FUZZ=ON -DKB_TESTS=OFF -DKB_BENCH=OFF
    cmake --build build/fuzz -j "$jobs"
    exec tools/reliability/fuzz.sh "${1:-600}"
    ;;
*)
    echo "usage: $0 play [game options] | test | package | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
