 QORBASIC Help - Documentation (6 of 10): Moved Comments               qor00058 

 With Document/D a trailing comment of a block statement (IF, DO, SELECT,
 WHILE and their closers) would stand where the block label goes. The
 program moves it below the statement and says so:

  '----------------------------------------------------------------------~
  'Note: The comment on the next stmt was written following it.~
  ' over the limit~
    IF total > limit THEN '(1)
  '-------------------- Following comment was initially on prior statement~
  ' over the limit
  '-------------------- Re-formating again will remove these border lines ~
      PRINT "Limit reached"
      END IF '(1)

 When the listing is shown on the screen during the run, a second border
 line follows the note and the program waits up to 10 seconds so that you
 can read it. On the next run all the lines ending in "~" are dropped and
 only your comment stays, as a line of its own under the IF.
