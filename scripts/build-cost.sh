#!/usr/bin/env bash
# Prints what the build costs a newcomer and a developer (docs/build.md says what each figure
# is held to), with the machine's load, since the figures are CPU-seconds of a shared machine.
#   scripts/build-cost.sh            sizes, the widest header and a one-file rebuild, measured
#                                    on the existing build folder (after the test command)
#   scripts/build-cost.sh --cold     also two builds from nothing without the compiler cache,
#                                    in a scratch folder: the runner alone (the play command's
#                                    build), then every target (heavy: all of a full build)
#   WHISK_BUILD_DIR   the build folder measured (default: build/ in the checkout)
#   WHISK_JOBS        parallel jobs of the cold builds (default: the number of processors)
#   WHISK_CONFIGURE_ARGS  more CMake settings for the scratch folder, as for scripts/setup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHISK_BUILD_DIR:-$root/build}
jobs=${WHISK_JOBS:-$(nproc)}

load() { echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"; }

# CPU-seconds (user + system, every process below it) and wall seconds of a command.
cpu_seconds() {
  local out
  out=$(mktemp)
  /usr/bin/time -f '%U %S %e' -o "$out" "$@" > /dev/null
  awk '{printf "%.0f CPU-s (%.0f s wall)", $1 + $2, $3}' "$out"
  rm -f "$out"
}

load
if [ "${1:-}" = "--cold" ]; then
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/whisk-build-cost.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  export CCACHE_DISABLE=1
  cmake -S "$root" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release ${WHISK_CONFIGURE_ARGS:-} > /dev/null
  echo "cold build of the runner (the play command's build), -j$jobs: $(cpu_seconds cmake --build "$scratch" --parallel "$jobs" --target whisk)"
  echo "cold build of the other targets, -j$jobs: $(cpu_seconds cmake --build "$scratch" --parallel "$jobs")"
  echo "  (every target from nothing: the sum of the two)"
  load
fi

[ -f "$build/build.ninja" ] || { echo "no build in $build: run scripts/setup.sh first" >&2; exit 1; }
echo "build folder $build: $(du -sh "$build" | cut -f1)"
runner="$build/app/whisk"
if [ -f "$runner" ]; then
  echo "runner: $(( $(stat -c %s "$runner") / 1024 / 1024 )) MB ($(size -A "$runner" | awk '$1 == ".text" {printf "%.1f", $2 / 1048576}') MB of code)"
fi

# The header the most objects depend on (from the dependencies ninja recorded, for the objects
# the build makes now), and what touching it rebuilds.
(cd "$build" && ninja -t targets all) | awk -F': ' '/\.o: / { print $1 }' > "$build/.objects"
objects=$(wc -l < "$build/.objects")
widest=$(cd "$build" && ninja -t deps | awk -v root="$root/" '
  FNR == NR { current[$0] = 1; next }
  /^[^ ].*: #deps/ { object = $1; sub(":$", "", object); keep = (object in current); next }
  keep && /^    / {
    path = $1; sub("^" root, "", path); while (path ~ /^\.\.\//) sub("^\\.\\./", "", path)
    if (path ~ /\.h$/ && path !~ /^\//) count[path]++
  }
  END { for (p in count) if (count[p] > best) { best = count[p]; widest = p }; print best, widest }' "$build/.objects" -)
rm -f "$build/.objects"
echo "most included header: ${widest#* } (touching it recompiles ${widest%% *} of $objects objects)"

# One .cpp of the simulation touched and the runner rebuilt, without the compiler cache.
source_file="$root/simulation/Order.cpp"
touch "$source_file"
echo "touch simulation/Order.cpp, rebuild the runner: $(CCACHE_DISABLE=1 cpu_seconds ninja -C "$build" whisk)"
load
