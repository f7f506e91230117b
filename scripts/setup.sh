#!/usr/bin/env bash
# Installs the Debian packages that strandrunner needs to build and play it; with --test also
# those that its tests, benchmarks and pictures need.
# Only missing packages are installed; nothing is downloaded from anywhere else.
# With --web: also the browser build's toolchain, and SDL2 and Bullet built for the browser
# (scripts/web-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web=""
if [ "${1:-}" = "--web" ]; then web=1; fi

packages=(
    build-essential cmake pkg-config
    libbullet-dev            # rigid bodies, contacts, joints
    libsdl2-dev              # window, input, touch, gamepad, sound output
    libepoxy-dev             # OpenGL 3.3 core loader
    libgl1-mesa-dri          # OpenGL drivers (and the software renderer where there is no GPU)
    libstb-dev               # stb_truetype, stb_image_write
    fonts-dejavu-core        # the UI font
    nlohmann-json3-dev       # reports, save dump, settings
)
if [ "${1:-}" = "--test" ]; then
    packages+=(
        libgtest-dev libgmock-dev googletest
        libbenchmark-dev
        mono-mcs mono-runtime    # save-format interop tests (a real reader and writer of the record format)
        xvfb xauth               # window tests and pictures on a virtual display
        desktop-file-utils appstream  # checks of the installed desktop entry and metainfo
        lintian                  # checks of the Debian package (scripts/package.sh)
        clang libclang-rt-dev    # the fuzz targets (libFuzzer, scripts/fuzz.sh)
        clang-format clang-tidy  # the layout and the checks that scripts/lint.sh keeps
    )
fi

if [ -n "$web" ]; then
    packages+=(
        emscripten               # the C++ compiler for WebAssembly, with its own libc and libc++
        chromium                 # the browser the browser test drives
        dpkg-dev                 # apt-get source unpacks SDL2 and Bullet for the browser build
        python3                  # serves the built site
    )
    # A Node.js that is already there (with its npm) serves as well as Debian's.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all ${#packages[@]} packages are installed"
else
    echo "setup: installing ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    echo "setup: installed ${#missing[@]} packages"
fi

if [ -n "$web" ]; then SUDO="$sudo" "$root/scripts/web-deps.sh"; fi
