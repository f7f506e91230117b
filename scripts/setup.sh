#!/usr/bin/env bash
# Installs the Debian packages that strandrunner needs to build and play it; with --test also
# those that its tests, benchmarks and pictures need.
# Only missing packages are installed; nothing is downloaded from anywhere else.
set -euo pipefail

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
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all ${#packages[@]} packages are installed"
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup: installed ${#missing[@]} packages"
