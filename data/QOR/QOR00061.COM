 QORBASIC Help - Documentation (9 of 10): Line Labels                  qor00061 

 A line label (a name followed by a colon, standing alone on its line) is
 written at the left margin, after a blank line and a border as long as the
 label, so that the places GOSUB and GOTO jump to are easy to find:

    GOSUB Setup
    END

  '----~
  Setup:
    PRINT "ready"
    RETURN

 A line that holds a single colon is turned into the comment
 "' Note: Line was a single colon". Minimize/M leaves the blank line and
 the border out. The border ends with "~" and is written anew on each run.
