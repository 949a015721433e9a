#!/usr/bin/env bash
# Sets up, builds the game runner (and only what it needs) and runs the game headless. Extra
# arguments go to the game runner; -h or --help prints its options without building.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for arg in "$@"; do
  case "$arg" in -h|--help) cat "$root/app/Usage.txt"; exit 0 ;; esac
done
bash "$root/scripts/setup.sh" whisk
exec "${WHISK_BUILD_DIR:-$root/build}/app/whisk" "$@"
