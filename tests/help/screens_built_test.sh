#!/usr/bin/env bash
# The shipped screens in data/QOR are exactly what their text in
# data/help-screens.txt builds: nobody edited a screen and forgot its text.
#   screens_built_test.sh <source folder> <help_layout>
set -euo pipefail
source_dir="$1"
layout="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 "$source_dir/scripts/build-help-screens.py" "$layout" --out "$out"
if ! diff -r "$source_dir/data/QOR" "$out" > "$out.diff"; then
  echo "FAIL: data/QOR differs from what data/help-screens.txt builds (run scripts/build-help-screens.py):"
  cat "$out.diff"
  rm -f "$out.diff"
  exit 1
fi
rm -f "$out.diff"
echo "help screens built: all passed"
