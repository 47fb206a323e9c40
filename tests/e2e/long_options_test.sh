#!/usr/bin/env bash
# The long options on the real binary through pipes: --stdout gives the
# in-place run's listing (its date and time line aside), standard input
# works as a file named "-", --check reports and writes nothing, nesting
# reports of a headless run reach standard error, unknown long options are
# refused with status 3.
set -euo pipefail
binary="$1"
samples="$(cd "$(dirname "$0")/../../samples" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
without_date() { grep -av "^'   Fomatting Date: " "$1"; }

printf 'IF A THEN\r\nFOR I = 1 TO 3\r\nPRINT I\r\nNEXT\r\nEND IF\r\n' > X.BAS
cp X.BAS SOURCE
status=0
"$binary" --stdout X.BAS 2 /D < /dev/null | cat > piped.txt || status=$?
[ "$status" -eq 0 ] || fail "--stdout: status $status"
[ "$(ls)" = "$(printf 'SOURCE\nX.BAS\npiped.txt')" ] || fail "--stdout wrote files: $(ls)"
"$binary" - 2 /D < X.BAS > stdin.txt 2> stdin-err.txt || fail "- : $(cat stdin-err.txt)"
grep -aqF "Filename      : STDIN.BAS" stdin.txt || fail "the listing of standard input is not named STDIN.BAS"

printf 'y' | "$binary" X.BAS 2 /D > /dev/null 2>&1 || fail "the in-place run failed"
[ -f X.BAK ] || fail "the in-place run made no backup"
diff <(without_date X.BAS) <(without_date piped.txt) > /dev/null || fail "--stdout differs from the in-place listing"
cmp -s <(without_date stdin.txt | grep -av "Filename") <(without_date X.BAS | grep -av "Filename") ||
  fail "standard input's listing differs from the file's"

# --check on the formatted listing: 0, and the folder stays as it was.
rm -f X.BAK repeat.bat same.bat
snapshot() { for f in *; do printf '%s ' "$f"; md5sum < "$f"; done; }
before="$(snapshot)"
status=0
"$binary" --check . > out.txt 2> err.txt || status=$?
[ "$status" -eq 0 ] || fail "--check on a formatted folder: status $status: $(cat out.txt err.txt)"
rm -f out.txt err.txt
[ "$(snapshot)" = "$before" ] || fail "--check changed the folder"
status=0
"$binary" --check --request=3 X.BAS > out.txt 2> err.txt || status=$?
[ "$status" -eq 1 ] || fail "--check with another request: status $status"
[ "$(cat out.txt)" = "would reformat X.BAS" ] || fail "--check printed: $(cat out.txt)"
rm -f out.txt err.txt

# A headless run reports nesting errors as compilers do.
printf 'PRINT 1\r\nIF A THEN\r\nPRINT 2\r\nLOOP\r\n' > N.BAS
printf 'y' | "$binary" N.BAS 1 /Z > /dev/null 2> err.txt || true
grep -qx "N.BAS:4: nesting error: Expected END IF, ELSEIF or ELSE, found LOOP" err.txt ||
  fail "no diagnostic line: $(cat err.txt)"

# The style from the command line, in place and in memory alike.
cp "$samples/DEMO.BAS" S.BAS
"$binary" --stdout --style=classic S.BAS 2 > classic.txt
"$binary" --stdout S.BAS 2 > tenvik.txt
printf 'y' | "$binary" --style=classic S.BAS 2 /Z > /dev/null 2>&1 || fail "--style=classic in place failed"
"$binary" --stdout --style=classic S.BAS 2 /Z > classic-z.txt
diff <(without_date S.BAS) <(without_date classic-z.txt) > /dev/null || fail "--style differs in place and in memory"
! cmp -s <(without_date classic.txt) <(without_date tenvik.txt) || fail "--style=classic changed nothing"

# Unknown long options are refused, never taken for a file name.
status=0
"$binary" --bogus X.BAS > /dev/null 2> err.txt || status=$?
[ "$status" -eq 3 ] || fail "--bogus: status $status"
grep -qF "unknown option '--bogus'" err.txt || fail "--bogus: $(cat err.txt)"
grep -qF -- "--help" err.txt || fail "no pointer to --help"
"$binary" --help | grep -qF -- "--check" || fail "--help does not list --check"
echo "long options: all passed"
