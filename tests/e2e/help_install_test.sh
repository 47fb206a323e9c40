#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every help screen lands where the
# installed program looks for it, nothing else is installed as a screen, and
# the installed program shows its screens without any set-up.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$work/build" --target qorbasic -j"$(nproc)" >/dev/null
cmake --install "$work/build" >/dev/null

installed="$prefix/share/qorbasic/QOR"
[ -x "$prefix/bin/qorbasic" ] || fail "no program in $prefix/bin"
for screen in "$source_dir"/data/QOR/*.COM; do
  cmp -s "$screen" "$installed/$(basename "$screen")" || fail "$(basename "$screen") not installed as shipped"
done
extra="$(cd "$installed" && ls | grep -v '\.COM$' || true)"
[ -z "$extra" ] || fail "not screens, yet installed with them: $extra"

# The installed program, started through PATH from a folder of its own, finds
# the screens: lower-casing a listing ends with the lower-case screen.
mkdir "$work/run"
cd "$work/run"
printf 'PRINT 1\r\n' > X.BAS
status=0
printf 'y' | env -u QORBASIC_HELP PATH="$prefix/bin:$PATH" timeout 20 qorbasic X.BAS 2 /L \
  >/dev/null 2>stderr.txt || status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat stderr.txt)"
grep -q '^\[Help vbx00050\]' stderr.txt || fail "the installed program showed no help screen: $(cat stderr.txt)"
! grep -q 'Help File Not Found' stderr.txt || fail "the installed program missed a screen: $(cat stderr.txt)"
echo "install: all passed"
