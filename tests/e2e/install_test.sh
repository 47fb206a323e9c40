#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts the binary, the help screens
# and the man page in place; the man page formats without a warning.
set -euo pipefail
cmake_program="$1"
build="$2"
page="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake_program" --install "$build" --prefix "$prefix" > /dev/null
[ -x "$prefix/bin/qorbasic" ] || fail "no binary"
ls "$prefix/share/qorbasic/QOR/"* > /dev/null 2>&1 || fail "no help screens"
[ -f "$prefix/share/man/man1/qorbasic.1" ] || fail "no man page"
cmp -s "$page" "$prefix/share/man/man1/qorbasic.1" || fail "the installed man page is not the source's"
QORBASIC_HELP="$prefix/share/qorbasic/QOR" "$prefix/bin/qorbasic" --version > /dev/null || fail "the binary does not run"

warnings="$(groff -ww -man -z "$page" 2>&1)"
[ -z "$warnings" ] || fail "groff -ww: $warnings"
warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)"
[ -z "$warnings" ] || fail "man -l: $warnings"
for section in "REQUEST" "OPTIONS" "LONG OPTIONS" "KEYS" "FILES" "EXIT STATUS" "ENVIRONMENT"; do
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^$section" || fail "no section $section"
done
echo "install: all passed"
