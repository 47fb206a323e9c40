# Sourced by the benchmark scripts: `generate LINES` and `generate_long_line BYTES`
# print a listing on standard output.

# A QuickBasic listing of LINES lines with CR LF ends: procedures holding
# FOR, IF/ELSE, SELECT CASE, DO/LOOP and WHILE blocks, trailing comments and
# a TYPE block, unindented.
generate() {
  mawk -v lines="$1" 'BEGIN {
    n = 0
    while (n < lines) {
      k++
      print "SUB Work" k " (A AS INTEGER, B$)\r"
      print "DIM Total AS LONG\r"
      print "FOR I = 1 TO A\r"
      print "IF I MOD 3 = 0 THEN\r"
      print "PRINT \"Fizz\"; I   '"'"' every third\r"
      print "ELSEIF I MOD 5 = 0 THEN\r"
      print "PRINT B$: Total = Total + I\r"
      print "ELSE\r"
      print "SELECT CASE I\r"
      print "CASE 1 TO 10\r"
      print "Total = Total - 1\r"
      print "CASE ELSE\r"
      print "DO WHILE Total > 100\r"
      print "Total = Total \\ 2\r"
      print "LOOP\r"
      print "END SELECT\r"
      print "END IF\r"
      print "NEXT I\r"
      print "WHILE Total > 0: Total = Total - 7: WEND\r"
      print "END SUB\r"
      print "\r"
      print "TYPE Rec" k "\r"
      print "Name AS STRING * 20\r"
      print "Size AS LONG\r"
      print "END TYPE\r"
      n += 25
    }
  }' | head -n "$1"
}

# A source of one statement holding a literal of BYTES characters.
generate_long_line() {
  mawk -v n="$1" 'BEGIN { s = "x"; while (length(s) < n) s = s s
    printf "PRINT \"%s\"\r\nEND\r\n", substr(s, 1, n) }'
}
