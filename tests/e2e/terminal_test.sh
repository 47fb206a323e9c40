#!/usr/bin/env bash
# The real binary in a pseudo-terminal under tmux: the title screen with its
# countdown, the pass, and the exit question answered by a key.
set -euo pipefail
binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup e2e

printf 'PRINT 1\r\nPRINT 2\r\n' > "$work/X.BAS"
start_program "TERM=xterm-256color '$binary' X.BAS 2 /Z"
wait_for "Provides formating for the following:"
wait_for "ENTER to Continue"
tm send-keys -t "$session" Enter
wait_for "Exit QORBASIC Program"
tm send-keys -t "$session" M-y
wait_status "the program did not end after Yes"
[ "$(cat "$work/status")" = "status=0" ] || fail "$(cat "$work/status")"
[ -f "$work/X.BAK" ] || fail "the source did not become the backup"
[ ! -e "$work/X.@\$@" ] || fail "the work file was left behind"
grep -q "PRINT 2" "$work/X.BAS" || fail "the listing misses the source's statements"
echo "terminal: all passed"
