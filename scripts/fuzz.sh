#!/usr/bin/env bash
# Fuzzes every reader of outside input: installs clang and libFuzzer when missing, builds the
# fuzz targets (tests/fuzz) with clang, libFuzzer and the address and undefined-behaviour
# sanitizers in a build folder of their own, and runs each target for SECONDS (a whole number)
# on a copy of its seed corpus. Inputs that crash are left as crash-* files in the work folder.
#   scripts/fuzz.sh SECONDS [NAME...]     e.g. scripts/fuzz.sh 60 Archive Saves
#   WHISK_FUZZ_BUILD_DIR  build folder (default: build-fuzz/ in the checkout)
#   WHISK_JOBS            parallel build jobs and targets fuzzed at once (default: the number
#                         of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}
shift
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2 ;; esac
build=${WHISK_FUZZ_BUILD_DIR:-$root/build-fuzz}

bash "$root/scripts/install-packages.sh" "$root/scripts/fuzz-packages.txt"

names=("$@")
targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_targets)
CC=clang-14 CXX=clang++-14 WHISK_BUILD_DIR="$build" WHISK_CONFIGURE_ARGS="-DWHISK_FUZZ=ON" \
  bash "$root/scripts/setup.sh" "${targets[@]}"

if [ ${#names[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*Fuzz.cpp; do
    names+=("$(basename "$source" Fuzz.cpp)")
  done
fi
# The targets run side by side, WHISK_JOBS at a time (default: the number of processors).
fuzz_one() {
  local name=$1 work="$build/fuzz-work/$1"
  mkdir -p "$work/corpus"
  if ! (cd "$work" && "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=0 corpus "$root/tests/fuzz/corpus/$name" > fuzz.log 2>&1); then
    echo "fuzz_$name failed; see $work/fuzz.log" >&2
    tail -n 30 "$work/fuzz.log" >&2
    return 1
  fi
}
at_once=${WHISK_JOBS:-$(nproc)}
pids=()
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  echo "fuzzing $name for ${seconds}s"
  fuzz_one "$name" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
