#!/usr/bin/env bash
# Prints what the build costs a newcomer and a developer (docs/build.md says what each figure
# is held to). Every figure is measured without the compiler cache and printed with the
# machine's load before and after it, since it is measured on a shared machine: CPU-seconds
# (user + system of every process the step ran) are the measure, wall seconds stretch with load.
#   scripts/build-cost.sh           on the existing build folder (after the test command, brought
#                                   up to date from the cache first): its size, the runner's
#                                   size, the most included header (how many objects and source
#                                   files touching it recompiles), and three one-file rebuilds
#                                   (simulation/Order.cpp touched, the runner rebuilt)
#   scripts/build-cost.sh --cold    also, in a scratch folder: the runner from nothing (the play
#                                   command's build), then every other target (heavy: a full
#                                   build)
#   scripts/build-cost.sh --header  also the most included header touched and everything of the
#                                   build folder rebuilt (heavy: all that header's objects)
#   scripts/build-cost.sh --fuzz    also the test command's fuzzing pass (scripts/fuzz.sh 1) from
#                                   nothing in a scratch folder, then run a second time (heavy)
#   WHISK_BUILD_DIR   the build folder measured (default: build/ in the checkout)
#   WHISK_JOBS        parallel jobs of the builds it measures (default: the number of processors)
#   WHISK_CONFIGURE_ARGS  more CMake settings for the scratch folder, as for scripts/setup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHISK_BUILD_DIR:-$root/build}
jobs=${WHISK_JOBS:-$(nproc)}
cold=false
header=false
fuzz=false
for arg in "$@"; do
  case "$arg" in
    --cold) cold=true ;;
    --header) header=true ;;
    --fuzz) fuzz=true ;;
    *) echo "usage: scripts/build-cost.sh [--cold] [--header] [--fuzz]" >&2; exit 2 ;;
  esac
done
export CCACHE_DISABLE=1

load() { cut -d' ' -f1 /proc/loadavg; }

# figure TEXT COMMAND...: runs the command and prints TEXT with its CPU-seconds, wall seconds
# and the load (one-minute average, of $(nproc) processors) before and after it.
figure() {
  local text=$1 out before
  shift
  out=$(mktemp)
  before=$(load)
  /usr/bin/time -f '%U %S %e' -o "$out" "$@" > /dev/null
  awk -v text="$text" -v before="$before" -v after="$(load)" -v cpus="$(nproc)" \
    '{printf "%s: %.0f CPU-s, %.1f s wall (load %s -> %s on %d processors)\n", text, $1 + $2, $3, before, after, cpus}' "$out"
  rm -f "$out"
}

# The header the most objects of a build folder depend on (from the dependencies ninja
# recorded), as "OBJECTS SOURCES OF-OBJECTS HEADER": a unity batch is one object of several
# source files, and touching the header recompiles all of them.
widest_header() {
  (cd "$1" && ninja -t deps) | awk -v root="$root/" '
    function strip(path) { sub("^" root, "", path); while (path ~ /^\.\.\//) sub("^\\.\\./", "", path); return path }
    /^[^ ].*: #deps/ { object = $1; sub(":$", "", object); objects++; next }
    /^    / {
      path = strip($1)
      if (path ~ /\.cpp$/ && path !~ /(^|\/)batches\//) sources[object]++
      if (path ~ /\.h$/ && path !~ /^\//) { count[path]++; users[path] = users[path] " " object }
    }
    END {
      for (p in count) if (count[p] > best) { best = count[p]; widest = p }
      n = split(users[widest], list, " ")
      for (i = 1; i <= n; i++) files += sources[list[i]]
      print best, files, objects, widest
    }'
}

echo "build-cost on $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
if $cold; then
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/whisk-build-cost.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  cmake -S "$root" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release ${WHISK_CONFIGURE_ARGS:-} > /dev/null
  figure "runner from nothing (the play command's build), -j$jobs" cmake --build "$scratch" --parallel "$jobs" --target whisk
  figure "every other target from nothing, -j$jobs (every target: the sum of the two)" cmake --build "$scratch" --parallel "$jobs"
  rm -rf "$scratch"
fi

if $fuzz; then
  fuzz_scratch=$(mktemp -d "${TMPDIR:-/tmp}/whisk-fuzz-cost.XXXXXX")
  trap 'rm -rf "$fuzz_scratch" "${scratch:-}"' EXIT
  figure "fuzzing pass from nothing (scripts/fuzz.sh 1), -j$jobs" env WHISK_FUZZ_BUILD_DIR="$fuzz_scratch" WHISK_JOBS="$jobs" bash "$root/scripts/fuzz.sh" 1
  figure "fuzzing pass again, build-fuzz/ kept" env WHISK_FUZZ_BUILD_DIR="$fuzz_scratch" WHISK_JOBS="$jobs" bash "$root/scripts/fuzz.sh" 1
  rm -rf "$fuzz_scratch"
fi

[ -f "$build/build.ninja" ] || { echo "no build in $build: run scripts/setup.sh first" >&2; exit 1; }
env -u CCACHE_DISABLE ninja -C "$build" > /dev/null  # up to date first, from the cache
echo "build folder $build: $(du -sh "$build" | cut -f1)"
runner="$build/app/whisk"
if [ -f "$runner" ]; then
  echo "runner: $(( $(stat -c %s "$runner") / 1024 / 1024 )) MB ($(size -A "$runner" | awk '$1 == ".text" {printf "%.1f", $2 / 1048576}') MB of code)"
fi
read -r objects files all widest <<< "$(widest_header "$build")"
echo "most included header: $widest (touching it recompiles $objects of $all objects, $files source files)"
if $header; then
  touch "$root/$widest"
  figure "$widest touched, everything rebuilt, -j$jobs" ninja -C "$build" -j "$jobs"
fi

# One .cpp of the simulation touched and the runner rebuilt: three times, as the wall time
# depends on what else the machine runs.
for run in 1 2 3; do
  touch "$root/simulation/Order.cpp"
  figure "simulation/Order.cpp touched, the runner rebuilt (run $run)" ninja -C "$build" whisk
done
