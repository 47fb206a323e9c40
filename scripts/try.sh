#!/usr/bin/env bash
# Builds the formatter and formats a copy of the shipped sample listing in a
# scratch folder. In a terminal the full screen shows; otherwise the run is
# headless and every message box is written to standard error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" >/dev/null

scratch="$root/scratch"
mkdir -p "$scratch"
rm -f "$scratch"/DEMO.*
cp "$root/samples/DEMO.BAS" "$scratch/DEMO.BAS"
cd "$scratch"
status=0
if [ -t 0 ] && [ -t 1 ]; then
  "$root/build/release/qorbasic" DEMO.BAS 2 /D || status=$?
else
  "$root/build/release/qorbasic" DEMO.BAS 2 /D </dev/null || status=$?
fi
echo "qorbasic ended with status $status; files in $scratch:"
ls "$scratch"
for listing in "$scratch/DEMO.BAS" ; do
  if [ -f "$scratch/DEMO.BAK" ]; then
    echo "----- formatted $listing -----"
    cat "$listing"
  elif [ -f "$scratch/DEMO.@\$@" ]; then
    echo "----- formatted listing (work file DEMO.@\$@) -----"
    cat "$scratch/DEMO.@\$@"
  fi
done
exit "$status"
