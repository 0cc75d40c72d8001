#!/usr/bin/env bash
# Huge-file check for huffdump: counts beyond 2^32 and flat memory.
#
# Makes sparse files of 1 GiB and 5 GiB (all zero bytes except a few bytes
# written at known offsets), runs `huffdump --codes` on each under
# /usr/bin/time -v and checks that
#   - every byte value's count is exactly what was written, and they add up to
#     the file's size (5368709120 for 5 GiB: past 2^32, so nothing wrapped);
#   - the tree is built from those true counts: the encoded size equals the
#     cost of an optimal prefix code for them, worked out here independently;
#   - peak memory (max RSS) on 5 GiB is no more than on 1 GiB plus a little.
# Prints run time and peak memory for both sizes. Not part of the test suite:
# it reads 6 GiB.
#
# HUFFDUMP: the executable to measure (default: a release build made here in
# build/huge). HUGE_DIR: where the sparse files go (default: TMPDIR or /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing time

if [ -z "${HUFFDUMP:-}" ]; then
  install_missing g++ cmake ninja-build
  cmake -S . -B build/huge -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUFF_BUILD_GUI=OFF \
    -DHUFF_BUILD_TESTS=OFF -DHUFF_BUILD_BENCH=OFF >/dev/null
  cmake --build build/huge --target huffdump >/dev/null
  HUFFDUMP=build/huge/tools/huffdump
fi

dir=$(mktemp -d "${HUGE_DIR:-${TMPDIR:-/tmp}}/huffdump-huge-XXXXXX")
trap 'rm -rf "$dir"' EXIT

# Writes `count` copies of the byte with hex value `hex` at `offset` of `file`
# without changing its size.
put() {
  local file=$1 offset=$2 hex=$3 count=$4
  head -c "$count" /dev/zero | tr '\0' "\\$(printf '%03o' "0x$hex")" |
    dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# Optimal prefix-code cost (sum of count x code length) of the counts given
# one per line: repeatedly join the two smallest. Counts stay far below 2^53,
# so awk's doubles hold them exactly.
optimal_cost() {
  awk '{ c[n++] = $1 }
    END {
      cost = 0
      while (n > 1) {
        for (k = 0; k < 2; k++) {          # move the two smallest to the end
          m = 0
          for (i = 1; i < n - k; i++) if (c[i] < c[m]) m = i
          t = c[m]; c[m] = c[n - 1 - k]; c[n - 1 - k] = t
        }
        s = c[n - 1] + c[n - 2]; cost += s
        n -= 2; c[n++] = s
      }
      printf "%.0f\n", cost
    }'
}

failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

declare -A rss
for gib in 1 5; do
  size=$((gib * 1024 * 1024 * 1024))
  file="$dir/sparse-${gib}G.bin"
  truncate -s "$size" "$file"
  # A few byte values at the start, in the middle and at the very end, so the
  # tree has more than one leaf and the last byte must be reached.
  declare -A written=([41]=4 [42]=2 [FF]=1)
  put "$file" 0 41 4
  put "$file" $((size / 2)) 42 2
  put "$file" $((size - 1)) FF 1
  written[00]=$((size - 7))

  out="$dir/out-${gib}G.txt"
  timing="$dir/time-${gib}G.txt"
  /usr/bin/time -v "$HUFFDUMP" --codes "$file" >"$out" 2>"$timing" ||
    { fail "${gib} GiB" "huffdump exited non-zero"; cat "$timing"; continue; }

  # Per-value counts, exactly the values written.
  got=$(awk -F'\t' '$1 != "total" { print $1 "=" $2 }' "$out" | sort | tr '\n' ' ')
  want=$(for v in "${!written[@]}"; do echo "$v=${written[$v]}"; done | sort | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "${gib} GiB" "counts are '$got', expected '$want'"

  total=$(awk -F'\t' '$1 == "total" { print $2 }' "$out")
  [ "$total" = "$size" ] || fail "${gib} GiB" "total $total, expected $size"

  bits=$(awk -F'\t' '$1 == "total" { print $3 }' "$out")
  optimal=$(printf '%s\n' "${written[@]}" | optimal_cost)
  [ "$bits" = "$optimal" ] || fail "${gib} GiB" "encoded size $bits bits, optimal $optimal"
  # The encoded size must also be the sum over the printed code lengths.
  listed=$(awk -F'\t' '$1 != "total" { s += $2 * $3 } END { printf "%.0f", s }' "$out")
  [ "$listed" = "$bits" ] || fail "${gib} GiB" "code lengths give $listed bits, summary $bits"

  elapsed=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$timing")
  rss[$gib]=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$timing")
  secs=$(awk -v t="$elapsed" 'BEGIN { n = split(t, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }')
  rate=$(awk -v b="$size" -v s="$secs" 'BEGIN { if (s > 0) printf "%.2f GB/s", b / s / 1e9; else print "n/a" }')
  echo "${gib} GiB ($size bytes): total $total, encoded $bits bits; run time $elapsed ($rate), peak memory ${rss[$gib]} KiB"
  echo "  code table:"
  sed 's/^/    /' "$out"
  rm -f "$file"
done

# Flat memory: the same peak whatever the size, give or take allocator noise.
if [ -n "${rss[1]:-}" ] && [ -n "${rss[5]:-}" ]; then
  slack=2048
  echo "peak memory: 1 GiB ${rss[1]} KiB, 5 GiB ${rss[5]} KiB (difference $((rss[5] - rss[1])) KiB, allowed $slack)"
  [ "$((rss[5] - rss[1]))" -le "$slack" ] || fail "memory" "peak memory grows with the file size"
fi

[ "$failed" -eq 0 ] && echo "Huge-file check passed." || echo "Huge-file check FAILED."
exit "$failed"
