#!/bin/sh
# Builds the libraries of the browser build from Debian's source packages with Emscripten, into
# a sysroot of static libraries and headers:
#   web/build-sysroot.sh SYSROOT JOBS
# Each library is built once: its stamp file in SYSROOT/stamps makes later runs skip it.
set -eu

sysroot=$(realpath -m "$1")
jobs="$2"
src="$sysroot/src"
stamps="$sysroot/stamps"
mkdir -p "$src" "$stamps" "$sysroot/lib" "$sysroot/include"

# apt-get source needs the source lists of the archives the machine installs from.
ensure_source_lists() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
    list=/etc/apt/sources.list.d/kotori-bento-sources.sources
    if [ "$(id -u)" -ne 0 ]; then
        echo "web: no deb-src lines for bookworm; add them (as in $list), apt-get update, try again" >&2
        exit 1
    fi
    cat >"$list" <<'END'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
    apt-get update -q
}

# Fetches and unpacks a source package into $src/NAME. The newest version listed may not be
# served (a security update not yet mirrored), so every listed version is tried, newest first.
fetch() {
    name="$1"
    [ -d "$src/$name" ] && return 0
    ensure_source_lists
    work="$src/.fetch-$name"
    rm -rf "$work" && mkdir -p "$work"
    for version in $(apt-cache showsrc "$name" | awk '/^Version:/ { print $2 }' | sort -r -V -u); do
        if (cd "$work" && apt-get source -q --only-source "$name=$version" >apt-source.log 2>&1); then
            dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
            mv "$dir" "$src/$name"
            rm -rf "$work"
            echo "web: $name $version unpacked"
            return 0
        fi
        echo "web: $name $version could not be fetched; trying an older version" >&2
    done
    cat "$work/apt-source.log" >&2
    echo "web: no version of the source package $name could be fetched" >&2
    exit 1
}

# Runs emcmake cmake on a fetched source, builds and installs it into the sysroot. The stamp keeps
# the options: a library whose options change is built again.
cmake_build() {
    name="$1"
    shift
    [ -f "$stamps/$name" ] && [ "$(cat "$stamps/$name")" = "$*" ] && return 0
    fetch "$name"
    start=$(date +%s)
    rm -rf "$sysroot/build/$name"
    emcmake cmake -S "$src/$name" -B "$sysroot/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
        -DCMAKE_PREFIX_PATH="$sysroot" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
        "$@" >"$sysroot/build-$name.log" 2>&1 ||
        { tail -n 40 "$sysroot/build-$name.log" >&2; exit 1; }
    cmake --build "$sysroot/build/$name" -j "$jobs" >>"$sysroot/build-$name.log" 2>&1 &&
        cmake --install "$sysroot/build/$name" >>"$sysroot/build-$name.log" 2>&1 ||
        { tail -n 40 "$sysroot/build-$name.log" >&2; exit 1; }
    echo "$*" >"$stamps/$name"
    echo "web: $name built in $(($(date +%s) - start)) s"
}

zlib_build() {
    [ -f "$stamps/zlib" ] && return 0
    fetch zlib
    start=$(date +%s)
    (cd "$src/zlib" && emconfigure ./configure --static --prefix="$sysroot" &&
        emmake make -j "$jobs" libz.a && emmake make install) >"$sysroot/build-zlib.log" 2>&1 ||
        { tail -n 40 "$sysroot/build-zlib.log" >&2; exit 1; }
    touch "$stamps/zlib"
    echo "web: zlib built in $(($(date +%s) - start)) s"
}

zlib_build
cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$sysroot"
cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$sysroot"
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# The browser's pictures are WebP: the decoder alone, without threads or tools.
cmake_build libwebp -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
    -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF
# The game reads PNG and WebP pictures, TrueType fonts and OGG sounds, nothing else.
cmake_build libsdl2-image -DSDL2_DIR="$sysroot/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
cmake_build libsdl2-ttf -DSDL2_DIR="$sysroot/lib/cmake/SDL2" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$sysroot/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$sysroot/include/freetype2"
cmake_build libsdl2-mixer -DSDL2_DIR="$sysroot/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
# GoogleTest for the test suites under Node, from the sources Debian installs (libgtest-dev's
# /usr/src/googletest): with exceptions, as the suites throw and catch them, and without threads.
googletest_build() {
    [ -f "$stamps/googletest" ] && return 0
    if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
        echo "web: no GoogleTest sources in /usr/src/googletest (apt-get install googletest)" >&2
        exit 1
    fi
    start=$(date +%s)
    rm -rf "$sysroot/build/googletest"
    (emcmake cmake -S /usr/src/googletest -B "$sysroot/build/googletest" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sysroot" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON &&
        cmake --build "$sysroot/build/googletest" -j "$jobs" &&
        cmake --install "$sysroot/build/googletest") >"$sysroot/build-googletest.log" 2>&1 ||
        { tail -n 40 "$sysroot/build-googletest.log" >&2; exit 1; }
    touch "$stamps/googletest"
    echo "web: googletest built in $(($(date +%s) - start)) s"
}
googletest_build
# JSON for Modern C++ and CLI11 are headers only: the desktop's copies serve.
if [ ! -d "$sysroot/include/nlohmann" ]; then
    cp -r /usr/include/nlohmann "$sysroot/include/nlohmann"
fi
if [ ! -d "$sysroot/include/CLI" ]; then
    cp -r /usr/include/CLI "$sysroot/include/CLI"
fi
