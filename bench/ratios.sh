#!/usr/bin/env bash
# Prints how a headless pass compares with copying the same file (cat) and
# with an eight-line awk re-indenter run by mawk, measured side by side in one
# hyperfine run per file size, so a busy machine slows both sides alike; then
# the peak memory of every case (/usr/bin/time), a 2 MB line included.
#
#   bench/ratios.sh [SIZES...]      sizes in lines, default 10000 100000 1000000
#   QOR_BENCH_ROUNDS (5) rounds of QOR_BENCH_RUNS (3) runs of each command
#
# Needs hyperfine, mawk and GNU time: scripts/install-dependencies.sh --bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
runs="${QOR_BENCH_RUNS:-3}"
for tool in hyperfine mawk jq python3 /usr/bin/time; do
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

source "$root/bench/generate_listing.sh"

# The commands of one size run in rounds: each round times every command a
# few times, one after the other, so that a ratio is taken between runs made
# close together; the figures printed are medians over the rounds. Wall
# time is what a user waits; CPU time (user + system) is less disturbed by
# other work on the machine.
rounds="${QOR_BENCH_ROUNDS:-5}"
summary() {  # summary JSON... -> "wall_ms cpu_ms" per command, in order
  python3 - "$@" <<'PY'
import json, statistics, sys
rounds = [json.load(open(f))["results"] for f in sys.argv[1:]]
for i in range(len(rounds[0])):
    wall = statistics.median(r[i]["median"] for r in rounds) * 1000
    cpu = statistics.median(r[i]["user"] + r[i]["system"] for r in rounds) * 1000
    print(f"{wall:.0f} {cpu:.0f}")
PY
}
ratios() {  # ratios A B JSON... -> "wall cpu": medians over rounds of A / B
  local a="$1" b="$2"
  shift 2
  python3 - "$a" "$b" "$@" <<'PY'
import json, statistics, sys
a, b = int(sys.argv[1]), int(sys.argv[2])
rounds = [json.load(open(f))["results"] for f in sys.argv[3:]]
cpu = lambda r: r["user"] + r["system"]  # means over the runs
wall = statistics.median(r[a]["median"] / r[b]["median"] for r in rounds)
cpus = statistics.median(cpu(r[a]) / max(cpu(r[b]), 1e-6) for r in rounds)
print(f"{wall:.2f} {cpus:.2f}")
PY
}

requests=("2 /N" "2 /Z" "2 /D6")
printf '%-10s %-8s %9s %9s %11s %11s\n' lines request "pass ms" "cat ms" "wall ratio" "cpu ratio"
awk_rows=()
for lines in "${sizes[@]}"; do
  generate "$lines" > "GEN$lines.BAS"
  commands=("cat RUN.BAS > OUT.BAS$copy_sync" "mawk -f $reindent RUN.BAS > OUT.BAS$copy_sync")
  for request in "${requests[@]}"; do
    commands+=("$qor RUN.BAS $request </dev/null >/dev/null 2>&1")
  done
  files=()
  for ((round = 1; round <= rounds; round++)); do
    hyperfine --style none --warmup 1 --runs "$runs" --prepare "cp GEN$lines.BAS RUN.BAS" \
      --export-json "r$lines.$round.json" "${commands[@]}" >/dev/null 2>>hyperfine.log
    files+=("r$lines.$round.json")
  done
  mapfile -t times < <(summary "${files[@]}")
  for i in "${!requests[@]}"; do
    read -r wall cpu <<<"$(ratios $((i + 2)) 0 "${files[@]}")"
    printf '%-10s %-8s %9s %9s %11s %11s\n' "$lines" "${requests[$i]}" "${times[$((i + 2))]%% *}" \
      "${times[0]%% *}" "$wall" "$cpu"
  done
  read -r wall cpu <<<"$(ratios 1 2 "${files[@]}")"
  awk_rows+=("$(printf '%-10s %9s %9s %11s %11s' "$lines" "${times[1]%% *}" "${times[2]%% *}" "$wall" "$cpu")")
done
echo
printf '%-10s %9s %9s %11s %11s\n' lines "mawk ms" "2 /N ms" "mawk / pass" "cpu ratio"
printf '%s\n' "${awk_rows[@]}"

# One statement of 1 MB and one of 2 MB: the time should double, the
# memory stay within a few bytes per byte of the line.
for mb in 1 2; do
  generate_long_line $((mb * 1024 * 1024)) > "LONG$mb.BAS"
done
hyperfine --style none --warmup 1 --runs "$((runs * rounds))" --prepare "cp LONG1.BAS RUN.BAS" \
  --export-json long1.json "$qor RUN.BAS 2 /D6 </dev/null >/dev/null 2>&1" >/dev/null 2>>hyperfine.log
hyperfine --style none --warmup 1 --runs "$((runs * rounds))" --prepare "cp LONG2.BAS RUN.BAS" \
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
