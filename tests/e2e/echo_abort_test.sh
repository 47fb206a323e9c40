#!/usr/bin/env bash
# The echo screen in a real pseudo-terminal: the listing scrolls at the
# default speed, Esc asks whether to abort, Yes ends the run with the work
# file deleted and the source untouched.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
session="qor-echo-$$"
# A tmux server of this run's own: a user's running tmux and its
# configuration cannot change a result, and parallel runs never meet.
socket="qor-echo-$$-$RANDOM"
tmux() { command tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "----- screen -----"
  tmux capture-pane -p -t "$session" 2>/dev/null || true
  exit 1
}
wait_for() {
  for _ in $(seq 1 150); do
    if tmux capture-pane -p -t "$session" 2>/dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed: $1"
}

for i in $(seq 1 400); do printf 'PRINT %d\r\n' "$i"; done > "$work/LONG.BAS"
cp "$work/LONG.BAS" "$work/original"
tmux new-session -d -s "$session" -x 100 -y 30 \
  "cd '$work' && TERM=xterm-256color '$binary' LONG.BAS 2 /Z; echo \"status=\$?\" > '$work/status'; sleep 60"
wait_for "ENTER to Continue"
tmux send-keys -t "$session" Enter
wait_for "Press Spacebar to Stop or Start"
wait_for "PRINT 3"
tmux send-keys -t "$session" Escape
wait_for "Abort Processing ?"
tmux send-keys -t "$session" y
for _ in $(seq 1 100); do [ -f "$work/status" ] && break; sleep 0.1; done
[ -f "$work/status" ] || fail "the program did not end after the abort"
[ "$(cat "$work/status")" = "status=1" ] || fail "$(cat "$work/status") after an abort"
[ ! -f "$work/LONG.@\$@" ] || fail "the work file was left behind"
[ ! -f "$work/LONG.BAK" ] || fail "a backup was made although the pass was aborted"
cmp -s "$work/LONG.BAS" "$work/original" || fail "the source was changed"
echo "echo abort: all passed"
