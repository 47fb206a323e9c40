#!/usr/bin/env bash
# A signal in the middle of a headless pass: the unfinished work file is
# deleted, the source is as it was, and the status is 128 + the signal.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# Enough lines that the work file has been written to before the pass stops
# at the question about the tab near the end, waiting for a key that does not
# come.
for i in $(seq 1 7000); do printf 'PRINT %d\r\n' "$i"; done > X.BAS
printf 'PRINT A,\tB\r\nPRINT 7001\r\n' >> X.BAS
cp X.BAS original.bas
mkfifo keys
"$binary" X.BAS 2 /Z < keys > /dev/null 2> stderr.txt &
pid=$!
exec 3> keys  # the keyboard stays open and silent
for _ in $(seq 1 200); do
  [ -s 'X.@$@' ] && break
  sleep 0.05
done
[ -s 'X.@$@' ] || fail "the pass never wrote its work file"
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
exec 3>&-
[ "$status" -eq 143 ] || fail "status $status after SIGTERM; stderr: $(cat stderr.txt)"
[ ! -e 'X.@$@' ] || fail "the work file was left behind"
[ ! -e X.BAK ] || fail "a backup was made"
cmp -s X.BAS original.bas || fail "the source changed"
grep -q 'ended by signal 15. X.@\$@ deleted; X.BAS is unchanged.' stderr.txt || fail "no word of it: $(cat stderr.txt)"
echo "signal headless: all passed"
