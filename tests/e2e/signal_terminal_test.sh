#!/usr/bin/env bash
# A signal that ends the program in a real terminal gives the terminal back
# as it was: its modes, the normal screen, no mouse reporting; the status is
# 128 + the signal.
set -euo pipefail
binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup signal

printf 'PRINT 1\r\nPRINT 2\r\n' > "$work/X.BAS"
tm new-session -d -s "$session" -x 100 -y 30 "sh"
for signal in QUIT HUP INT TERM; do
  rm -f "$work/status" "$work/pid" "$work/before" "$work/after"
  tm send-keys -t "$session" \
    "cd '$work' && stty -g > before; sh -c 'echo \$\$ > pid; exec env TERM=xterm-256color \"$binary\" X.BAS 2 /Z'; echo \"status=\$?\" > status; stty -g > after; clear" Enter
  wait_for "ENTER to Continue"
  [ "$(tm display -p -t "$session" '#{alternate_on}')" = 1 ] || fail "the program did not take the screen"
  kill -s "$signal" "$(cat "$work/pid")"
  for _ in $(seq 1 100); do [ -f "$work/after" ] && break; sleep 0.1; done
  [ -f "$work/after" ] || fail "SIG$signal did not end the program"
  number="$(kill -l "$signal")"
  [ "$(cat "$work/status")" = "status=$((128 + number))" ] || fail "SIG$signal: $(cat "$work/status")"
  cmp -s "$work/before" "$work/after" || fail "SIG$signal left the terminal modes changed"
  [ "$(tm display -p -t "$session" '#{alternate_on}')" = 0 ] || fail "SIG$signal left the alternate screen on"
  [ "$(tm display -p -t "$session" '#{mouse_any_flag}')" = 0 ] || fail "SIG$signal left mouse reporting on"
  [ "$(cat "$work/X.BAS")" = "$(printf 'PRINT 1\r\nPRINT 2\r\n')" ] || fail "SIG$signal changed the source"
done
echo "signal terminal: all passed"
