# Sourced by the end-to-end scripts that drive the binary in a real
# pseudo-terminal under tmux. `e2e_setup NAME` makes the scratch folder
# ($work) and names the script's own tmux server (socket qor-NAME-...): a
# user's running tmux and its configuration cannot change a result, and
# parallel runs never meet. The server and the folder go when the script
# ends.

e2e_setup() {
  work="$(mktemp -d)"
  session="$1"
  socket="qor-$1-$$-$RANDOM"
  trap e2e_cleanup EXIT
}

# tmux on the script's own server, without any configuration file.
tm() { command tmux -L "$socket" -f /dev/null "$@"; }

e2e_cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}

# Ends the script with the message and the screen as it is.
fail() {
  echo "FAIL: $*"
  echo "----- screen -----"
  tm capture-pane -p -t "$session" 2>/dev/null || true
  exit 1
}

# Waits until the screen shows the text, at most $2 tenths of a second
# (default 150).
wait_for() {
  for _ in $(seq 1 "${2:-150}"); do
    if tm capture-pane -p -t "$session" 2>/dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed: $1"
}

# Runs the shell command in a fresh 100 x 30 terminal in $work; its exit
# status goes to $work/status, then the terminal runs $2 (default: it stays
# open for a minute, so that the screen can still be read).
start_program() {
  rm -f "$work/status"
  tm kill-session -t "$session" 2>/dev/null || true
  tm new-session -d -s "$session" -x 100 -y 30 \
    "cd '$work' && $1; echo \"status=\$?\" > '$work/status'; ${2:-sleep 60}"
}

# Waits up to ten seconds for the program's exit status; fails with $1.
wait_status() {
  for _ in $(seq 1 100); do [ -f "$work/status" ] && return 0; sleep 0.1; done
  fail "${1:-the program did not end}"
}
