#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the fuzz targets with clang-14 (libFuzzer, address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for SECONDS on a copy of its
# seed corpus. Installs clang-14 and libclang-rt-14-dev when missing. Exit code 1 when a
# target finds a crash (the input is left in build-fuzz/findings/).
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

missing=()
for pkg in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWHISK_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
targets=()
for source in "$root"/tests/fuzz/*Fuzz.cpp; do
  name=$(basename "$source" Fuzz.cpp)
  targets+=("$name")
done
cmake --build "$build" --parallel 6 --target "${targets[@]/#/fuzz_}"

status=0
mkdir -p "$build/findings"
for name in "${targets[@]}"; do
  work=$build/corpus/$name
  mkdir -p "$work"
  cp -n "$root/tests/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
  echo "fuzzing $name for $seconds s"
  if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$build/findings/$name-" "$work"; then
    status=1
  fi
done
exit $status
