#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds the project:
# every target, or only those named as arguments (the play command builds the runner alone).
# Safe to repeat: a second run installs nothing and rebuilds only what changed.
#   WHISK_BUILD_DIR  build folder (default: build/ in the checkout)
#   WHISK_JOBS       parallel build jobs (default: the number of processors)
#   WHISK_CONFIGURE_ARGS  more CMake settings for a new build folder (the fuzzing build's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHISK_BUILD_DIR:-$root/build}

bash "$root/scripts/install-packages.sh" "$root/scripts/packages.txt"

# A build folder configured for another source folder (a copied or moved checkout) is never
# reused: it would build and run the other checkout's code and data.
if [ -f "$build/CMakeCache.txt" ]; then
  configured_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  if [ "$configured_for" != "$root" ]; then
    echo "the build folder $build was configured for $configured_for; configuring it afresh for $root"
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles" "$build/build.ninja"
  fi
fi

# The compiler cache sees paths relative to the checkout, so a second clone reuses its results.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=true;ccache" \
    ${WHISK_CONFIGURE_ARGS:-}
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "${WHISK_JOBS:-$(nproc)}" "${targets[@]}"
