#!/usr/bin/env bash
# Formats the same sources with two builds of the program and reports every
# listing that differs: a change made for speed must leave every listing as
# it was. The sources are the shared corpus, the listing cases' sources and
# generated listings, each under several requests and, headless, in place.
#
#   bench/same_listings.sh OLD_BINARY NEW_BINARY
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
old="$(realpath "$1")"
new="$(realpath "$2")"
source "$root/bench/generate_listing.sh"
corpus="${QOR_CORPUS_DIR:-$root/../shared/corpus}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
i=0
for f in "$corpus"/* "$root"/tests/listings/*/*.[BbFf][AaIiRr]*; do
  [ -f "$f" ] || continue
  i=$((i + 1))
  cp "$f" "$work/src/S$i.BAS"
done
generate 20000 > "$work/src/GEN.BAS"
generate_long_line 300000 > "$work/src/LONG.BAS"
requests=("2 /N" "2 /Z" "2 /D6" "3 /DU" "1 /L" "4 /M" "0 /N" "2 /D6L")
differ=0
runs=0
for request in "${requests[@]}"; do
  for f in "$work"/src/*.BAS; do
    name=$(basename "$f")
    for side in old new; do
      rm -rf "$work/$side" && mkdir -p "$work/$side" && cp "$f" "$work/$side/$name"
      bin=$old; [ $side = new ] && bin=$new
      # shellcheck disable=SC2086
      (set +e; cd "$work/$side" && "$bin" "$name" $request </dev/null >stdout.txt 2>stderr.txt; echo "status $?" >>stderr.txt)
    done
    runs=$((runs + 1))
    # The header tells the time of the run.
    if ! diff -r -q -I "Time: [0-9]" "$work/old" "$work/new" >/dev/null; then
      differ=$((differ + 1))
      echo "DIFFERS: $name ($(head -c 60 "$f" | tr -d '\r\n' | cut -c1-40)...) under '$request'"
      diff -r -I "Time: [0-9]" "$work/old" "$work/new" | head -8 || true
    fi
  done
done
echo "$runs runs, $differ differ"
[ "$differ" -eq 0 ]
