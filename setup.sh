#!/bin/sh
# Installs what is missing, builds, then plays or tests.
#   ./setup.sh play [game options]   build a release and open the game window
#   ./setup.sh test                  build with sanitizers and warnings as errors, run every test
#   ./setup.sh package               build the Debian package in build/package
#   ./setup.sh fuzz [SECONDS]        build the fuzz targets with clang and fuzz every file reader
#   ./setup.sh web [PORT]            build the browser game into build/web and serve it on 127.0.0.1
set -eu
cd "$(dirname "$0")"

PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
libsdl2-mixer-dev libpng-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev"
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

# The browser build: Debian's Emscripten, the libraries built from Debian's source packages
# (web/build-sysroot.sh), webp's cwebp for the browser's pictures, Debian's chromium for the
# browser test, driven by playwright-core from npm (no browser of its own is downloaded).
WEB_PACKAGES="cmake ninja-build emscripten dpkg-dev nlohmann-json3-dev libcli11-dev googletest python3 webp chromium"
WEB_PLAYWRIGHT="playwright-core@1.65.1"

web_build() {
    install_missing $WEB_PACKAGES
    if ! command -v npm >/dev/null; then install_missing nodejs npm; fi
    # Emscripten's tools find Debian's JavaScript modules there; its cache of the system
    # libraries must be writable for the few it builds on first use.
    export NODE_PATH=/usr/share/nodejs
    export EM_CACHE="$PWD/build/web-sysroot/em-cache" EM_FROZEN_CACHE=
    if [ ! -f "$EM_CACHE/.copied" ]; then
        mkdir -p build/web-sysroot
        rm -rf "$EM_CACHE.new"
        cp -a /usr/share/emscripten/cache "$EM_CACHE.new"
        touch "$EM_CACHE.new/.copied"
        rm -rf "$EM_CACHE"
        mv "$EM_CACHE.new" "$EM_CACHE"
    fi
    web/build-sysroot.sh build/web-sysroot/root "$jobs"
    # Node 20 refuses the emulator flags emcmake would set, and Emscripten 3.1.6's output
    # runs under it only without its fetch.
    emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKB_TESTS=ON \
        -DKB_BENCH=OFF -DKB_WEB_SYSROOT="$PWD/build/web-sysroot/root" \
        -DKB_WEB_PAGE_DIR="$PWD/build/web" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch"
    cmake --build build/web-build -j "$jobs" --target kotori-bento kotori-bento-offline kotori-bento-node
}

# The page, the game under Node and the test suites in WebAssembly (web/tests/).
web_test() {
    cmake --build build/web-build -j "$jobs"
    if [ ! -d build/web-npm/node_modules/playwright-core ]; then
        npm install --no-audit --no-fund --prefix build/web-npm "$WEB_PLAYWRIGHT"
    fi
    node --test --test-concurrency=1 web/tests/
}

# Every core builds and tests: the tests keep their own temporary folders and displays.
jobs=$(nproc 2>/dev/null || echo 2)

mode="${1:-}"
[ $# -gt 0 ] && shift
case "$mode" in
play)
    install_missing $PACKAGES
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKB_TESTS=OFF -DKB_BENCH=OFF \
        -DKB_PGO=ON
    cmake --build build/release -j "$jobs" --target kotori-bento
    exec build/release/kotori-bento "$@"
    ;;
test)
    install_missing $PACKAGES $TEST_PACKAGES $PACKAGE_PACKAGES
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_WERROR=ON
    cmake --build build/test -j "$jobs"
    ctest --test-dir build/test --output-on-failure -j "$jobs"
    web_build
    web_test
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
web)
    port="${1:-8080}"
    case "$port" in
    '' | *[!0-9]*) echo "usage: $0 web [PORT], PORT a number" >&2 && exit 2 ;;
    esac
    web_build
    echo "Kotori Bento in the browser: http://127.0.0.1:$port/"
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
    ;;
*)
    echo "usage: $0 play [game options] | test | package | fuzz [SECONDS] | web [PORT]" >&2
    exit 2
    ;;
esac
