#!/usr/bin/env bash
# Builds the Debian package of the game: an optimised build in build-package/, then CPack.
# The package lands in build-package/ (strandrunner_VERSION_ARCH.deb); install it with
#   sudo dpkg -i build-package/strandrunner_*.deb   (sudo apt-get install -f fetches what it needs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
dir="$root/build-package"
# Debian's hardening flags (stack protector, fortified calls, read-only relocations bound at load),
# as a Debian package's own build would use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Installing needs the game and its manual page only, not the tests.
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSTRANDRUNNER_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --target strandrunner strandrunner_man -j "${JOBS:-8}"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$dir"/strandrunner_*.deb | head -n 1)
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\|Recommends\):/\1:/p'
echo "package: $deb"
# The package against Debian's policy, when lintian is there (./scripts/setup.sh --test installs it).
if command -v lintian >/dev/null; then lintian -EvIL +pedantic "$deb"; fi
