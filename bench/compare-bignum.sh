#!/usr/bin/env bash
# Side by side: the four big-number loops of bench/compare-bignum/ on break_infinity.js 2.2.0
# (node) and on BigDecimal (C++), run alternately RUNS times (default 5); prints the median
# ns per op of both and their ratio (BigDecimal / break_infinity.js; at most 1.0 is the aim).
#
# Run by hand: it fetches break_infinity.js from the npm registry into the build folder, so
# it is not part of the tests. The package tarball is checked against its pinned sha512
# before it is installed, and no package scripts are run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHISK_BUILD_DIR:-$root/build}
runs=${RUNS:-5}
dir="$build/compare-bignum"
version=2.2.0
tarball="break_infinity.js-$version.tgz"
integrity="sha512-Li+150FfqGDj4gcJrgEJatFAR0OmfZyZLBGFKSHgjWKqKgWRm7GA+OmSSHwDFqkdOOjoY+R8X/jyDX/9MQEjmA=="

mkdir -p "$dir"
installed=$(node -p "try { require('$dir/node_modules/break_infinity.js/package.json').version } catch { '' }")
if [ "$installed" != "$version" ]; then
  [ -f "$dir/$tarball" ] || (cd "$dir" && npm pack --silent "break_infinity.js@$version" >/dev/null)
  actual="sha512-$(openssl dgst -sha512 -binary "$dir/$tarball" | base64 -w0)"
  if [ "$actual" != "$integrity" ]; then
    echo "compare-bignum: $tarball does not match its pinned sha512; not installed" >&2
    rm -f "$dir/$tarball"
    exit 1
  fi
  npm install --prefix "$dir" --no-save --ignore-scripts --no-audit --no-fund "$dir/$tarball" >/dev/null
fi

cmake --build "$build" --target bench_bignum_loops >/dev/null
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$dir/js.txt"
: >"$dir/cpp.txt"
for ((i = 1; i <= runs; ++i)); do
  node "$root/bench/compare-bignum/loops.js" "$dir/node_modules/break_infinity.js" >>"$dir/js.txt"
  "$build/bench/compare-bignum/bench_bignum_loops" >>"$dir/cpp.txt"
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

median() {  # median ns/op of loop $1 in file $2
  awk -v loop="$1" '$1 == loop { print $2 }' "$2" | sort -g | awk '{ v[NR] = $1 } END {
    print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-10s %16s %16s %8s\n' loop "break_infinity" "BigDecimal" ratio
for loop in sum multiply compare price; do
  js=$(median "$loop" "$dir/js.txt")
  cpp=$(median "$loop" "$dir/cpp.txt")
  printf '%-10s %13.2f ns %13.2f ns %8.2f\n' "$loop" "$js" "$cpp" "$(awk -v a="$cpp" -v b="$js" 'BEGIN { print a / b }')"
done
echo "results (last run): break_infinity.js, then BigDecimal"
tail -n 4 "$dir/js.txt" | awk '{ print "  " $1 " " $3 }'
tail -n 4 "$dir/cpp.txt" | awk '{ print "  " $1 " " $3 }'
