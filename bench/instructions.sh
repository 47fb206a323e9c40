#!/usr/bin/env bash
# Counts the instructions of one headless pass (callgrind) on a generated
# listing and prints the total and the functions that cost the most, and the
# peak heap of a source of one long line (massif). Instruction counts do not
# wander with the machine's load, so they show what a change saves.
#
#   bench/instructions.sh [LINES [REQUEST [TOP]]]   default 100000 "2 /N" 30
#   QOR_BINARY=path   the program to measure (default: a release build)
#
# Needs valgrind and mawk: scripts/install-dependencies.sh --bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lines="${1:-100000}"
request="${2:-2 /N}"
top="${3:-30}"
source "$root/bench/generate_listing.sh"
qor="${QOR_BINARY:-}"
if [ -z "$qor" ]; then
  cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF >/dev/null
  cmake --build "$root/build/release" -j"$(nproc)" >/dev/null
  qor="$root/build/release/qorbasic"
fi
qor="$(realpath "$qor")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
generate "$lines" > RUN.BAS
bytes=$(stat -c %s RUN.BAS)
# shellcheck disable=SC2086
valgrind --tool=callgrind --callgrind-out-file=cg.out "$qor" RUN.BAS $request </dev/null >/dev/null 2>vg.txt || true
total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' vg.txt)
echo "$lines lines ($bytes bytes), $request: $total instructions," \
  "$((total / lines)) a line, $((total / bytes)) a byte"
callgrind_annotate cg.out 2>/dev/null | grep -E '^ *[0-9,]+ \(' | sed -n "2,$((top + 1))p" |
  sed -E 's/\[abi:cxx11\]//; s/((qor|std)::[A-Za-z_:~<>]+)\(.*/\1/' | cut -c1-150
echo
echo "inclusive:"
callgrind_annotate --inclusive=yes cg.out 2>/dev/null | grep -E '^ *[0-9,]+ \(' | grep 'qor::' |
  sed -n "1,$top p" | sed -E 's/\[abi:cxx11\]//; s/((qor|std)::[A-Za-z_:~<>]+)\(.*/\1/' | cut -c1-150
generate_long_line $((2 * 1024 * 1024)) > RUN.BAS
# shellcheck disable=SC2086
valgrind --tool=massif --massif-out-file=ms.out "$qor" RUN.BAS $request </dev/null >/dev/null 2>&1 || true
peak=$(grep -E '^mem_heap_B=' ms.out | cut -d= -f2 | sort -n | tail -1)
echo
echo "one 2 MB line, $request: peak heap $peak bytes ($(echo "scale=2; $peak / 2097152" | bc) bytes a byte of line)"
echo "largest holders at the peak:"
peak_snapshot=$(ms_print ms.out | sed -n 's/.* \([0-9]*\) (peak).*/\1/p')
ms_print ms.out | awk -v n="$peak_snapshot" '$1 == n && NF == 6 {p = 1} p && /^->[0-9]/' | head -10 |
  sed -E 's/((qor|std)::[A-Za-z_:~<>]+)\(.*/\1/' | cut -c1-150
