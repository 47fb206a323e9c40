#!/usr/bin/env bash
# The echo screen in a real pseudo-terminal: the listing scrolls at the
# default speed, Esc asks whether to abort, Yes ends the run with the work
# file deleted and the source untouched.
set -euo pipefail
binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup echo

for i in $(seq 1 400); do printf 'PRINT %d\r\n' "$i"; done > "$work/LONG.BAS"
cp "$work/LONG.BAS" "$work/original"
start_program "TERM=xterm-256color '$binary' LONG.BAS 2 /Z"
wait_for "ENTER to Continue"
tm send-keys -t "$session" Enter
wait_for "Press Spacebar to Stop or Start"
wait_for "PRINT 3"
tm send-keys -t "$session" Escape
wait_for "Abort Processing ?"
tm send-keys -t "$session" y
wait_status "the program did not end after the abort"
[ "$(cat "$work/status")" = "status=1" ] || fail "$(cat "$work/status") after an abort"
[ ! -f "$work/LONG.@\$@" ] || fail "the work file was left behind"
[ ! -f "$work/LONG.BAK" ] || fail "a backup was made although the pass was aborted"
cmp -s "$work/LONG.BAS" "$work/original" || fail "the source was changed"
echo "echo abort: all passed"
