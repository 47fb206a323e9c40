#!/usr/bin/env bash
# Times whole headless runs of the formatter on a generated listing with
# hyperfine (Debian package "hyperfine"); the statement engine alone is
# measured by qor_bench (Google Benchmark).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lines="${1:-100000}"
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt-get install hyperfine)"; exit 1; }
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for ((i = 1; i <= lines / 10; i++)); do
  printf 'SUB S%d (A)\r\nFOR I = 1 TO A\r\nIF I > 2 THEN\r\nPRINT I ' "$i"
  printf "' note\r\nELSE\r\nPRINT -I\r\nEND IF\r\nNEXT I\r\nEND SUB\r\n\r\n"
done > "$work/GEN.BAS"
cd "$work"
hyperfine --warmup 1 --prepare "cp GEN.BAS RUN.BAS" \
  "$root/build/release/qorbasic RUN.BAS 2 /ZN </dev/null 2>/dev/null" \
  "$root/build/release/qorbasic RUN.BAS 2 /D6N </dev/null 2>/dev/null" \
  "$root/build/release/qorbasic --stdout RUN.BAS 2 /ZN >/dev/null 2>/dev/null"
# --check over many listings at once, one a core, against one at a time.
mkdir -p tree
for ((i = 1; i <= 32; i++)); do head -c 200000 GEN.BAS > "tree/F$i.BAS"; done
hyperfine --warmup 1 \
  "$root/build/release/qorbasic --check --request='2 /ZN' tree >/dev/null 2>/dev/null || true" \
  "for f in tree/*.BAS; do $root/build/release/qorbasic --check --request='2 /ZN' \$f >/dev/null 2>/dev/null || true; done"
