#!/usr/bin/env bash
# The real binary in a pseudo-terminal under tmux: the title screen with its
# countdown, the pass, and the exit question answered by a key.
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
session="qor-e2e-$$"
# A tmux server of this run's own: a user's running tmux and its
# configuration cannot change a result, and parallel runs never meet.
socket="qor-e2e-$$-$RANDOM"
tmux() { command tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tmux kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "----- screen -----"
  tmux capture-pane -p -t "$session" 2>/dev/null || true
  exit 1
}
# Waits until the screen shows the text (at most about 15 seconds).
wait_for() {
  for _ in $(seq 1 150); do
    if tmux capture-pane -p -t "$session" 2>/dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed: $1"
}

printf 'PRINT 1\r\nPRINT 2\r\n' > "$work/X.BAS"
tmux new-session -d -s "$session" -x 100 -y 30 \
  "cd '$work' && TERM=xterm-256color '$binary' X.BAS 2 /Z; echo \"status=\$?\" > '$work/status'; sleep 60"
wait_for "Provides formating for the following:"
wait_for "ENTER to Continue"
tmux send-keys -t "$session" Enter
wait_for "Exit QORBASIC Program"
tmux send-keys -t "$session" M-y
for _ in $(seq 1 100); do [ -f "$work/status" ] && break; sleep 0.1; done
[ -f "$work/status" ] || fail "the program did not end after Yes"
[ "$(cat "$work/status")" = "status=0" ] || fail "$(cat "$work/status")"
[ -f "$work/X.BAK" ] || fail "the source did not become the backup"
[ ! -e "$work/X.@\$@" ] || fail "the work file was left behind"
grep -q "PRINT 2" "$work/X.BAS" || fail "the listing misses the source's statements"
echo "terminal: all passed"
