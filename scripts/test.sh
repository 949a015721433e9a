#!/usr/bin/env bash
# Sets up, builds everything and runs every test; where clang is installed, also fuzzes each
# reader of outside input for a second (scripts/fuzz.sh runs longer by hand).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
(cd "${WHISK_BUILD_DIR:-$root/build}" && ctest --output-on-failure --parallel "${WHISK_JOBS:-$(nproc)}" --timeout 300)
if command -v clang++-14 > /dev/null; then
  bash "$root/scripts/fuzz.sh" 1
fi
