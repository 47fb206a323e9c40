#!/usr/bin/env bash
# The real program under tmux: a click on the "Indent Style" caption walks the
# style examples, and every page shown is the shipped screen, line for line
# (the unit tests hold each screen's listing to the program's own layout).
# The program finds its screens by itself, beside it in the build tree.
#   style_help_test.sh <qorbasic> <folder of the shipped screens, data/QOR>
set -euo pipefail
binary="$1"
screens="$2"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup style

# A left click at a 1-based column and row, as the terminal reports it.
click() {
  tm send-keys -t "$session" -l $'\e[<0;'"$1;$2M"
  tm send-keys -t "$session" -l $'\e[<0;'"$1;$2m"
}
# The page on the screen is the shipped screen of the key, row for row.
expect_screen() {
  local key="$1" file
  file="$screens/$(echo "$key" | tr a-z A-Z).COM"
  [ -f "$file" ] || fail "no shipped screen $file"
  wait_for "$key"
  local shown expected
  shown="$(tm capture-pane -p -t "$session" | head -24 | sed 's/ *$//')"
  expected="$(iconv -f CP437 -t UTF-8 "$file" | tr -d '\r' | sed 's/ *$//')"
  expected="$(printf '%s\n' "$expected" | head -24)"
  [ "$(printf '%s\n' "$shown" | head -n "$(printf '%s\n' "$expected" | wc -l)")" = "$expected" ] ||
    fail "the page shown is not the shipped $key"
  tm send-keys -t "$session" Space
}
# A Yes/No question of the walk, answered Yes.
answer_yes() {
  wait_for "$1"
  tm send-keys -t "$session" y
}

tm new-session -d -s "$session" -x 80 -y 25 \
  "cd '$work' && env -u QORBASIC_HELP TERM=xterm-256color '$binary'; sleep 60"
wait_for "ENTER to Continue"
tm send-keys -t "$session" Enter
# A fresh folder has no saved defaults: the form says so first.
wait_for "No QORBASIC.OPT in this directory."
tm send-keys -t "$session" Enter
wait_for "Enter File Specification"
click 34 5
expect_screen qor00089
answer_yes "View Tenvik Style"
expect_screen qor00080
answer_yes "View Some Tenvik Examples ?"
for n in 0 1 2 3 4 5 6 7 8 9; do expect_screen "qor0011$n"; done
answer_yes "View Classic Style"
expect_screen qor00081
answer_yes "View Some Classic Examples ?"
for n in 0 1 2; do expect_screen "qor0012$n"; done
answer_yes "View Varnholt Style"
expect_screen qor00082
answer_yes "View Some Varnholt Examples ?"
for n in 0 1 2 3 4 5 6 7 8 9; do expect_screen "qor0010$n"; done
answer_yes "View Brief Style"
expect_screen qor00083
answer_yes "View As Found Style"
expect_screen qor00093
wait_for "Indent Style"
echo "style help: all passed"
