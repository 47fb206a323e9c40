#!/usr/bin/env bash
# The real binary without a terminal: keys come from standard input, message
# boxes go to standard error, and no wait holds the run up.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

printf 'PRINT 1\r\nPRINT 2\r\n' > X.BAS
status=0
printf 'y' | timeout 20 "$binary" X.BAS 2 /Z >stdout.txt 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "exit status $status; stderr: $(cat stderr.txt)"
grep -q "Exit QORBASIC Program" stderr.txt || fail "the exit question was not reported: $(cat stderr.txt)"
grep -q "Yes" stderr.txt || fail "the piped key did not answer the exit question"
[ -f X.BAK ] || fail "the source did not become the backup"
[ ! -e 'X.@$@' ] || fail "the work file was left behind"
grep -q "PRINT 2" X.BAS || fail "the listing misses the source's statements"
[ "$(cat repeat.bat)" = $'QORBASIC X.BAS 2 /Z\r' ] || fail "repeat.bat: $(cat -A repeat.bat)"

# No input at all: no one is left to bring the main form back, so the exit
# question is answered Yes; it is the one line on standard error, and
# repeat.bat still repeats the request.
printf 'PRINT 1\r\n' > X.BAS
status=0
timeout 20 "$binary" X.BAS 2 /D </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "exit status $status without input"
[ "$(cat stderr.txt)" = "[Confirm] Exit QORBASIC Program {Yes|No} -> Yes" ] ||
  fail "standard error without input: $(cat -A stderr.txt)"
[ "$(cat repeat.bat)" = $'QORBASIC X.BAS 2 /D\r' ] || fail "repeat.bat without input: $(cat -A repeat.bat)"

# Without a request the main form comes up, and at the end of the input it
# ends the run at once as Quit does: status 0, no request having failed.
status=0
timeout 20 "$binary" </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "exit status $status without a request and without input"
[ "$(cat stderr.txt)" = "[Creating Default Options File] No QORBASIC.OPT in this directory. {OK} -> OK" ] ||
  fail "the main form was not loaded: $(cat -A stderr.txt)"

# The question reaches standard error before its answer is read: the answer
# is written only once the question has been seen.
mkfifo keys
status=0
timeout 20 "$binary" X.BAS 2 /Z <keys >/dev/null 2>stderr.txt &
runner=$!
exec 3>keys
asked=no
for _ in $(seq 1 150); do
  if grep -qF "Exit QORBASIC Program {Yes|No} -> " stderr.txt; then asked=yes; break; fi
  sleep 0.1
done
printf 'n' >&3
exec 3>&-
wait "$runner" || status=$?
[ "$asked" = yes ] || fail "the exit question was not shown before its answer: $(cat stderr.txt)"
grep -qF "Exit QORBASIC Program {Yes|No} -> No" stderr.txt || fail "the answer No was not taken: $(cat stderr.txt)"
[ "$status" -eq 0 ] || fail "exit status $status after No"

# A missing source and a bad option end with a non-zero status.
status=0
timeout 20 "$binary" NOSUCH.BAS 2 /Z </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -ne 0 ] || fail "a missing source ended with status 0"
grep -q "File Access Error" stderr.txt || fail "the missing source was not reported"
status=0
timeout 20 "$binary" X.BAS 2 /DQ </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 2 ] || fail "a bad option ended with status $status"

# Words separated by commas, the options' slash kept as the option mark.
printf 'PRINT 4\r\n' > C.BAS
status=0
timeout 20 "$binary" C.BAS,2,/Z </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "comma-separated request: status $status: $(cat stderr.txt)"
[ -f C.BAK ] || fail "the comma-separated request was not carried out"

# A path with slashes is a file name, not options.
mkdir sub
printf 'PRINT 3\n' > sub/Y.BAS
status=0
timeout 20 "$binary" "$work/sub/Y.BAS" 1 /Z </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "absolute path: status $status: $(cat stderr.txt)"
[ -f sub/Y.BAK ] && [ -f sub/Y.BAS ] || fail "no backup and listing beside the source in sub/"
# A file whose name holds a blank is refused before anything is touched;
# a whole request in one argument still works.
mkdir blank && cd blank
printf 'PRINT 5\r\n' > 'MY FILE.BAS'
printf 'PRINT 6\r\n' > MY.BAS
status=0
timeout 20 "$binary" "MY FILE.BAS" 2 /D </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 3 ] || fail "a name with a blank ended with status $status"
grep -q 'MY FILE.BAS' stderr.txt || fail "the refusal does not name the file: $(cat stderr.txt)"
[ "$(ls | sort | tr '\n' ' ')" = "MY FILE.BAS MY.BAS stderr.txt " ] || fail "files were touched: $(ls)"
status=0
timeout 20 "$binary" "MY.BAS 2 /Z" </dev/null >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] && [ -f MY.BAK ] || fail "a whole request in one argument: status $status: $(cat stderr.txt)"
cd ..
echo "headless: all passed"
