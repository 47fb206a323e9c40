#!/usr/bin/env bash
# The main form in a real terminal under tmux (on a tmux server of its own):
# the screen against the golden dump and a sample of its colours, a file
# typed and formatted, saved defaults through a trip to DIR and back, Erase,
# a resize below 80 x 25, and Quit.
set -euo pipefail
binary="$1"
golden="$(cd "$(dirname "${BASH_SOURCE[0]}")/../ui/main_form" && pwd)/entry_form.txt"
source "$(dirname "${BASH_SOURCE[0]}")/tmux_harness.sh"
e2e_setup form
screen() { tm capture-pane -p -t "$session" 2>/dev/null || true; }
# Waits until the screen is the form as loaded.
wait_for_loaded_form() {
  for _ in $(seq 1 150); do
    if [ "$(screen)" = "$(cat "$golden")" ]; then return 0; fi
    sleep 0.1
  done
  diff <(screen) "$golden" || true
  fail "the screen is not the loaded form of $golden"
}
keys() { tm send-keys -t "$session" "$@"; sleep 0.2; }

# The colours of one cell (0-based row and column) as "foreground
# background" SGR numbers, read from the escape sequences of the pane, and
# whether the cell is blank (a blank shows no foreground, and the terminal
# need not keep one for it).
cell_colours() {
  tm capture-pane -p -e -t "$session" | LC_ALL=C awk -v want_row="$1" -v want_col="$2" '
    BEGIN { fg = 39; bg = 49 }
    {
      line = $0; col = 0
      while (length(line) > 0) {
        if (substr(line, 1, 2) == "\033[") {
          end = index(line, "m"); params = substr(line, 3, end - 3); line = substr(line, end + 1)
          n = split(params, p, ";")
          if (n == 0) { fg = 39; bg = 49 }
          for (i = 1; i <= n; i++) {
            v = p[i] + 0
            if (v == 0) { fg = 39; bg = 49 }
            else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97) || v == 39) fg = v
            else if ((v >= 40 && v <= 47) || v == 49) bg = v
            else if (v == 38 || v == 48) i += 2
          }
          continue
        }
        c = substr(line, 1, 1); line = substr(line, 2)
        if (c >= "\200" && c <= "\277") continue   # the rest of a UTF-8 character
        if (NR - 1 == want_row && col == want_col) { print fg, bg, (c == " " ? "blank" : "mark"); exit }
        col++
      }
    }'
}
# The SGR numbers a DOS colour pair is drawn with.
ansi_of() { local map=(0 4 2 6 1 5 3 7); echo "${map[$(($1 & 7))]}"; }
expect_colours() {  # row column dos-foreground dos-background what
  local fg bg got_fg got_bg kind
  fg=$(( ($3 & 8 ? 90 : 30) + $(ansi_of "$3") ))
  bg=$(( 40 + $(ansi_of "$4") ))
  read -r got_fg got_bg kind <<<"$(cell_colours "$1" "$2")"
  [ "$kind" = blank ] && got_fg=$fg
  [ "$got_fg $got_bg" = "$fg $bg" ] || fail "$5 at row $1, column $2: colours $got_fg $got_bg, not $fg $bg"
}

cd "$work"
printf '\r\n' > QORBASIC.OPT
printf 'FOR I = 1 TO 2\r\nPRINT I\r\nNEXT I\r\n' > X.BAS
printf 'PRINT 1\r\n' > Y.BAS
printf 'not a listing\r\n' > NOTES.TXT
tm new-session -d -s "$session" -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color '$binary'; echo \"status=\$?\" > '$work/status'; sleep 60"
wait_for "ENTER to Continue"
keys Enter
wait_for_loaded_form

# A sample of cells in the colours of the form's table.
expect_colours 0 11 15 1 "the title"
expect_colours 1 68 15 4 "the version"
expect_colours 2 0 11 0 "the file caption"
expect_colours 2 21 15 12 "the file field"
expect_colours 4 0 11 9 "the options heading"
expect_colours 5 13 14 0 "the Document box"
expect_colours 6 27 14 0 "the All Text button"
expect_colours 8 42 8 0 "the disabled Varnholt button"
expect_colours 15 0 0 6 "the Default button"
expect_colours 3 73 15 3 "the access key of About"
expect_colours 16 63 0 2 "the View button"
expect_colours 22 76 0 12 "the Quit button"
expect_colours 15 9 14 8 "the language frame"
expect_colours 16 10 11 8 "the first language"
expect_colours 20 8 11 6 "the defaults caption"
expect_colours 21 29 15 9 "the inline command line"
expect_colours 22 7 11 7 "the DOS options caption"
expect_colours 23 29 15 1 "the current command"
expect_colours 24 0 15 4 "the help line"

# A name in small letters shows in capitals; Enter adds .BAS, shows the
# language controls and reports that the file holds no inline command.
keys x
wait_for " File Specification  X"
keys Enter
wait_for "No Inline Command Found"
screen | grep -qF "X.BAS" || fail "Enter did not append .BAS"
screen | grep -qF " Language " || fail "the language controls did not appear"
keys Enter
# A digit moves on to Format.
keys 3
wait_for "Only use Enter key to execute formatting function, or TAB key to Ignore."
# Format without a language: the help screen about it, then a view is offered.
keys Enter
wait_for "No Language Assigned"
screen | grep -qF "qor00139" || fail "the screen shown is not qor00139"
keys Enter
wait_for "View Command Requested"
keys M-n
keys M-l
wait_for "[VB/DOS V1   ]"
keys M-f
wait_for "Format Command Requested"
keys M-y
wait_for "Exit QORBASIC Program"
[ -f X.BAK ] || fail "X.BAS was not formatted"
grep -q "^      PRINT I" X.BAS || fail "the listing is not indented by 3: $(cat X.BAS)"
keys M-n
wait_for "Re-initialization may not be complete"
keys Enter
wait_for_loaded_form

# Save: Document and LowerCase, pagination None, language 1.
keys y Enter
wait_for "No Inline Command Found"
keys Enter
keys M-l                              # the focus is on the language button now
keys Tab Tab Tab Space Tab Tab Tab Space   # Document, then LowerCase
for _ in 1 2 3 4 5 6 7 8 9; do keys Tab; done
keys Up                               # from 66 lpp to None
keys M-s
wait_for "Save Options as Defaults ?"
keys M-y
wait_for "/DLAPCZ \`1"
[ "$(od -An -c QORBASIC.OPT | tr -s ' ')" = " / D L A P C Z \` 1 \r \n" ] ||
  fail "QORBASIC.OPT holds: $(od -An -c QORBASIC.OPT)"

# Leave for DIR (reply 2: the .BAS files) and come back.
keys M-d
wait_for "Enter Valid File Specification"
keys 2 Enter
wait_for "Y.BAS "
screen | grep -qF "NOTES" && fail "DIR .\\*.BAS listed NOTES.TXT"
keys Enter
wait_for "Default Options:    /DLAPCZ \`1"
# Default applies them.
keys M-u
wait_for "Use Default Options ?"
keys M-y
wait_for "Document/D   [X]"
screen | grep -qF "LowerCase/L  [X]" || fail "Default did not set LowerCase"
screen | grep -qF "None/Z   (*)" || fail "Default did not choose None"
screen | grep -qF " 1 /DLAPCZ \`1" || fail "the current command does not follow the defaults"

# Erase leaves one empty line; Default then has nothing to apply.
keys M-e
wait_for "None Defined"
[ "$(od -An -c QORBASIC.OPT | tr -s ' ')" = " \r \n" ] || fail "after Erase: $(od -An -c QORBASIC.OPT)"
keys M-u
wait_for " No Defaults Defined"
keys Enter

# Smaller than 80 x 25: the request to enlarge; the form again after.
tm resize-window -t "$session" -x 70 -y 20
wait_for "Please make the terminal at least 80 x 25"
tm resize-window -t "$session" -x 80 -y 25
wait_for "Default Options:    None Defined"

# Quit, answered Yes, ends with status 0.
keys M-q
wait_for "Exit QORBASIC Program"
keys M-y
for _ in $(seq 1 150); do
  [ -f "$work/status" ] && break
  # The goodbye screen (or its "not found" box) and the closing countdown.
  tm send-keys -t "$session" Enter 2>/dev/null || true
  sleep 0.2
done
[ -f "$work/status" ] || fail "the program did not end after Quit"
[ "$(cat "$work/status")" = "status=0" ] || fail "$(cat "$work/status")"
echo "main form: all passed"
