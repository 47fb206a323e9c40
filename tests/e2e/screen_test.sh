#!/usr/bin/env bash
# The full screen in real pseudo-terminals under tmux (on a tmux server of
# its own): escape sequences the terminal description does not know during
# the echo, the cursor hidden on the echo screen, the closing line on the
# normal screen, keys typed ahead discarded, line drawing without a UTF-8
# locale, and a terminal that cannot place the cursor.
set -euo pipefail
binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup screen

# After the program: what the shell still reads of keys typed ahead.
leftover_check='read -r -t 2 leftover; echo "leftover=[$leftover]"; sleep 60'

for i in $(seq 1 300); do printf 'IF A THEN\r\nPRINT %d\r\nEND IF\r\n' "$i"; done > "$work/LONG.BAS"

# --- escape sequences during the echo, the hidden cursor, the closing line --
start_program "TERM=xterm-256color '$binary' LONG.BAS 2 /Z" "$leftover_check"
wait_for "ENTER to Continue"
tm send-keys -t "$session" Enter
wait_for "PRINT 3"
[ "$(tm display-message -p -t "$session" '#{cursor_flag}')" = "0" ] || fail "the cursor shows on the echo screen"
# Home and End as some terminals send them, a bracketed paste holding an
# Esc and a "y", focus in and out: none of it is an Esc.
tm send-keys -t "$session" -l $'\e[1~'
tm send-keys -t "$session" -l $'\e[4~'
tm send-keys -t "$session" -l $'\e[200~y\e\r\e[201~'
tm send-keys -t "$session" -l $'\e[I'
tm send-keys -t "$session" -l $'\e[O'
for _ in $(seq 1 10); do
  if tm capture-pane -p -t "$session" | grep -qF "Abort Processing"; then fail "an escape sequence was taken for Esc"; fi
  sleep 0.1
done
wait_for "Exit QORBASIC Program" 400
tm send-keys -t "$session" M-y
wait_for "Enter CLS to Clear Screen"
# Typed at the closing prompt: the C ends it, the rest must not reach the shell.
tm send-keys -t "$session" -l "CLS"
tm send-keys -t "$session" Enter
wait_status
[ "$(cat "$work/status")" = "status=0" ] || fail "$(cat "$work/status")"
wait_for "leftover=["
tm capture-pane -p -t "$session" | grep -qF "leftover=[]" || fail "keys typed ahead reached the shell"
tm capture-pane -p -t "$session" | grep -qE "^qorbasic: LONG.BAS formatted \([0-9]+ lines\), previous version in LONG.BAK$" ||
  fail "the closing line is missing"
[ -f "$work/LONG.BAK" ] || fail "no backup"

# --- without a UTF-8 locale the frames are drawn with visible characters ---
start_program "LANG=C LC_ALL=C TERM=xterm-256color '$binary' LONG.BAS 2 /Z" "$leftover_check"
wait_for "ENTER to Continue"
tm send-keys -t "$session" Enter
wait_for "Press Spacebar to Stop or Start"
double_line="$(tm capture-pane -p -t "$session" | sed -n 2p)"
visible="$(printf '%s' "$double_line" | tr -d ' ' | wc -m)"
[ "$visible" -ge 80 ] || fail "the double line of row 2 shows $visible visible characters: [$double_line]"
tm send-keys -t "$session" Escape
wait_for "Abort Processing ?"
box_line="$(tm capture-pane -p -t "$session" | grep -F "Abort Processing ?")"
[[ "$box_line" =~ [^\ ]\ +Abort\ Processing\ \?\ +[^\ ] ]] || fail "the box has no side lines: [$box_line]"
tm send-keys -t "$session" y
wait_status
grep -qF "status=1" "$work/status" || fail "abort: $(cat "$work/status")"
wait_for "LONG.BAS left unchanged: formatting aborted"

# --- a terminal that cannot place the cursor is refused -------------------
start_program "TERM=dumb '$binary' LONG.BAS 2 /Z" "$leftover_check"
wait_status
[ "$(cat "$work/status")" = "status=3" ] || fail "TERM=dumb: $(cat "$work/status")"
wait_for "cannot place the cursor"

echo "screen: all passed"
