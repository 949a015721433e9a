#!/usr/bin/env bash
# Sets up, builds the game runner (and only what it needs) and runs the game headless. Extra
# arguments go to the game runner.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" whisk
exec "${WHISK_BUILD_DIR:-$root/build}/app/whisk" "$@"
