#!/usr/bin/env bash
# Builds SDL2 and Bullet for the browser from Debian's own source packages, with emscripten, into
# build-web/deps/prefix. emscripten's ports download their sources, which this build never does, so
# the libraries come from `apt-get source`. A stamp holds the source versions and the compiler's:
# the prefix is built again only when one of them changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/build-web/deps"
prefix="$deps/prefix"
sudo=${SUDO-}
jobs=$(nproc 2>/dev/null || echo 2)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

# apt-get source needs deb-src entries: make them from the distribution's own deb entries.
has_src() {
    grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_src; then
    src_list=/etc/apt/sources.list.d/strandrunner-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src_list" >/dev/null
    else
        grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' \
            | $sudo tee /etc/apt/sources.list.d/strandrunner-src.list >/dev/null
    fi
    echo "web-deps: added deb-src entries beside the distribution's own"
    $sudo apt-get update -q
fi

# The source package versions apt would fetch now, and the compiler's version.
dsc_of() { apt-get source --print-uris "$1" 2>/dev/null | grep -oE "'[^']*\.dsc'" | head -n1 | tr -d "'" | xargs -r basename; }
sdl_dsc=$(dsc_of libsdl2)
bullet_dsc=$(dsc_of bullet)
if [ -z "$sdl_dsc" ] || [ -z "$bullet_dsc" ]; then
    if [ -z "$(apt-cache showsrc libsdl2 2>/dev/null)" ]; then $sudo apt-get update -q; fi
    sdl_dsc=$(dsc_of libsdl2)
    bullet_dsc=$(dsc_of bullet)
fi
if [ -z "$sdl_dsc" ] || [ -z "$bullet_dsc" ]; then
    echo "web-deps: apt-get source finds no libsdl2 or bullet source package" >&2
    exit 1
fi
# The header-only libraries come from the system's own packages (scripts/setup.sh).
copy_headers() {
    mkdir -p "$prefix/include"
    cp -r /usr/include/nlohmann /usr/include/stb "$prefix/include/"
}

stamp="$sdl_dsc $bullet_dsc $(emcc --version | head -n1)"
if [ -f "$deps/stamp" ] && [ "$(cat "$deps/stamp")" = "$stamp" ] && [ -f "$prefix/lib/libSDL2.a" ]; then
    copy_headers
    echo "web-deps: SDL2 and Bullet for the browser are built ($sdl_dsc, $bullet_dsc)"
    exit 0
fi

echo "web-deps: building $sdl_dsc and $bullet_dsc for the browser (SDL2's configure takes minutes)"
rm -rf "$deps"
mkdir -p "$deps/src"
(cd "$deps/src" && apt-get source -q libsdl2 bullet >/dev/null)
sdl_src=$(find "$deps/src" -maxdepth 1 -type d -name 'libsdl2-*' | head -n1)
bullet_src=$(find "$deps/src" -maxdepth 1 -type d -name 'bullet-*' | head -n1)

# The two libraries are independent: build them side by side.
(
    emcmake cmake -S "$sdl_src" -B "$deps/sdl2" -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
        -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >"$deps/sdl2.log" 2>&1
    cmake --build "$deps/sdl2" -j "$jobs" >>"$deps/sdl2.log" 2>&1
    cmake --install "$deps/sdl2" >>"$deps/sdl2.log" 2>&1
) &
sdl_pid=$!
(
    emcmake cmake -S "$bullet_src" -B "$deps/bullet" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET3=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DINSTALL_LIBS=ON \
        -DCMAKE_INSTALL_PREFIX="$prefix" >"$deps/bullet.log" 2>&1
    cmake --build "$deps/bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >>"$deps/bullet.log" 2>&1
    # Only the three libraries were built, so install them and their headers by hand.
    mkdir -p "$prefix/lib" "$prefix/include/bullet"
    find "$deps/bullet/src" -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
    (cd "$bullet_src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
) &
bullet_pid=$!
ok=1
wait "$sdl_pid" || { ok=""; echo "web-deps: SDL2 failed, see $deps/sdl2.log" >&2; tail -n 20 "$deps/sdl2.log" >&2; }
wait "$bullet_pid" || { ok=""; echo "web-deps: Bullet failed, see $deps/bullet.log" >&2; tail -n 20 "$deps/bullet.log" >&2; }
if [ -z "$ok" ]; then exit 1; fi
rm -rf "$deps/src" "$deps/sdl2" "$deps/bullet"
copy_headers
echo "$stamp" >"$deps/stamp"
echo "web-deps: SDL2 and Bullet for the browser are in $prefix"
