#!/usr/bin/env bash
# Prints how a headless pass compares with copying the same file (cat) and
# with an eight-line awk re-indenter run by mawk, measured side by side in one
# hyperfine run per file size, so a busy machine slows both sides alike; then
# the peak memory of every case (/usr/bin/time), a 2 MB line included.
#
#   bench/ratios.sh [SIZES...]      sizes in lines, default 10000 100000 1000000
#
# Needs hyperfine, mawk and GNU time: scripts/install-dependencies.sh --bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
runs="${QOR_BENCH_RUNS:-10}"
for tool in hyperfine mawk jq /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-dependencies.sh --bench"; exit 1; }
done
reindent="${QOR_REINDENT_AWK:-$root/../shared/bench/reindent.awk}"
[ -f "$reindent" ] || reindent=/work/shared/bench/reindent.awk

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" >/dev/null
qor="$root/build/release/qorbasic"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# When the commit syncs the listing to the disk, the copy does too, so both
# sides pay for the disk.
copy_sync=""
if grep -rqs 'fsync' "$root/src/platform" "$root/src/run"; then copy_sync=" && sync OUT.BAS"; fi

# A QuickBasic listing of LINES lines with CR LF ends: procedures holding
# FOR, IF/ELSE, SELECT CASE, DO/LOOP and WHILE blocks, trailing comments and
# a TYPE block, unindented.
generate() {
  mawk -v lines="$1" 'BEGIN {
    n = 0
    while (n < lines) {
      k++
      print "SUB Work" k " (A AS INTEGER, B$)\r"
      print "DIM Total AS LONG\r"
      print "FOR I = 1 TO A\r"
      print "IF I MOD 3 = 0 THEN\r"
      print "PRINT \"Fizz\"; I   '"'"' every third\r"
      print "ELSEIF I MOD 5 = 0 THEN\r"
      print "PRINT B$: Total = Total + I\r"
      print "ELSE\r"
      print "SELECT CASE I\r"
      print "CASE 1 TO 10\r"
      print "Total = Total - 1\r"
      print "CASE ELSE\r"
      print "DO WHILE Total > 100\r"
      print "Total = Total \\ 2\r"
      print "LOOP\r"
      print "END SELECT\r"
      print "END IF\r"
      print "NEXT I\r"
      print "WHILE Total > 0: Total = Total - 7: WEND\r"
      print "END SUB\r"
      print "\r"
      print "TYPE Rec" k "\r"
      print "Name AS STRING * 20\r"
      print "Size AS LONG\r"
      print "END TYPE\r"
      n += 25
    }
  }' | head -n "$1"
}

ratio() { jq -r --arg a "$2" --arg b "$3" \
  '[.results[] | {(.command): .median}] | add | (.[$a] / .[$b] * 100 | round / 100)' "$1"; }
median() { jq -r --arg a "$2" '.results[] | select(.command == $a) | .median * 1000 | round' "$1"; }

printf '%-10s %-8s %10s %10s %12s\n' lines request "pass ms" "cat ms" "pass / cat"
awk_rows=()
for lines in "${sizes[@]}"; do
  generate "$lines" > "GEN$lines.BAS"
  cat_cmd="cat RUN.BAS > OUT.BAS$copy_sync"
  awk_cmd="mawk -f $reindent RUN.BAS > OUT.BAS$copy_sync"
  commands=("$cat_cmd" "$awk_cmd")
  for request in "2 /N" "2 /Z" "2 /D6"; do
    commands+=("$qor RUN.BAS $request </dev/null >/dev/null 2>&1")
  done
  hyperfine --style none --warmup 1 --runs "$runs" --prepare "cp GEN$lines.BAS RUN.BAS" \
    --export-json "r$lines.json" "${commands[@]}" >/dev/null 2>>hyperfine.log
  for request in "2 /N" "2 /Z" "2 /D6"; do
    cmd="$qor RUN.BAS $request </dev/null >/dev/null 2>&1"
    printf '%-10s %-8s %10s %10s %12s\n' "$lines" "$request" "$(median "r$lines.json" "$cmd")" \
      "$(median "r$lines.json" "$cat_cmd")" "$(ratio "r$lines.json" "$cmd" "$cat_cmd")"
  done
  cmd="$qor RUN.BAS 2 /N </dev/null >/dev/null 2>&1"
  awk_rows+=("$(printf '%-10s %10s %10s %12s' "$lines" "$(median "r$lines.json" "$awk_cmd")" \
    "$(median "r$lines.json" "$cmd")" "$(ratio "r$lines.json" "$awk_cmd" "$cmd")")")
done
echo
printf '%-10s %10s %10s %12s\n' lines "mawk ms" "2 /N ms" "mawk / pass"
printf '%s\n' "${awk_rows[@]}"

# One statement of 1 MB and one of 2 MB: the time should double, the
# memory stay within a few bytes per byte of the line.
for mb in 1 2; do
  mawk -v n=$((mb * 1024 * 1024)) 'BEGIN { s = "x"; while (length(s) < n) s = s s
    printf "PRINT \"%s\"\r\nEND\r\n", substr(s, 1, n) }' > "LONG$mb.BAS"
done
hyperfine --style none --warmup 1 --runs "$runs" --prepare "cp LONG1.BAS RUN.BAS" \
  --export-json long1.json "$qor RUN.BAS 2 /D6 </dev/null >/dev/null 2>&1" >/dev/null 2>>hyperfine.log
hyperfine --style none --warmup 1 --runs "$runs" --prepare "cp LONG2.BAS RUN.BAS" \
  --export-json long2.json "$qor RUN.BAS 2 /D6 </dev/null >/dev/null 2>&1" >/dev/null 2>>hyperfine.log
echo
if [ -s long1.json ] && [ -s long2.json ]; then
  t1=$(jq '.results[0].median * 1000 | round' long1.json)
  t2=$(jq '.results[0].median * 1000 | round' long2.json)
  echo "one long line, 2 /D6: 1 MB $t1 ms, 2 MB $t2 ms (2 MB / 1 MB: $(echo "scale=2; $t2 / $t1" | bc))"
fi

echo
printf '%-22s %-8s %12s\n' file request "peak KiB"
peak() { cp "$1" RUN.BAS; /usr/bin/time -f %M -o peak.txt "$qor" RUN.BAS $2 </dev/null >/dev/null 2>&1 || true; cat peak.txt; }
for lines in "${sizes[@]}"; do
  for request in "2 /N" "2 /Z" "2 /D6"; do
    printf '%-22s %-8s %12s\n' "$lines lines" "$request" "$(peak "GEN$lines.BAS" "$request")"
  done
done
for request in "2 /N" "2 /D6"; do
  printf '%-22s %-8s %12s\n' "one 2 MB line" "$request" "$(peak LONG2.BAS "$request")"
done
cp "GEN${sizes[-1]}.BAS" RUN.BAS
/usr/bin/time -f %M -o peak.txt cat RUN.BAS > OUT.BAS
printf '%-22s %-8s %12s\n' "${sizes[-1]} lines" "cat" "$(cat peak.txt)"
/usr/bin/time -f %M -o peak.txt mawk -f "$reindent" RUN.BAS > OUT.BAS
printf '%-22s %-8s %12s\n' "${sizes[-1]} lines" "mawk" "$(cat peak.txt)"
