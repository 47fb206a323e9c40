 QORBASIC Help - Constraints (2 of 4): FOR ... NEXT on One Line        vbx00077 

 A FOR loop written on one line is no block when the line ends with a bare
 NEXT. When the NEXT names its variable, or other statements follow it,
 the program takes the FOR for the start of a block, says so, and indents
 what follows one level too far. With /DN:

    FOR i = 1 TO 5: PRINT i: NEXT
  '<>:Warning: Possible FOR/NEXT constraint error.~
  '<>:Place /NEXT on separate line to remove warning.~
    FOR j = 1 TO 3: PRINT j: NEXT j
      PRINT "done"

 The warning asks for the NEXT on a line of its own: write the loop as a
 block, or end the line with a bare NEXT. The warning is written on every
 run, with or without /D.
