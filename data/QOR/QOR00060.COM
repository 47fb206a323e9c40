 QORBASIC Help - Documentation (8 of 10): Long Statements              qor00060 

 With Document/D a statement too long for one printed line is split into
 pieces, each ending with the continuation mark " _", the pieces after the
 first indented under it:

    DECLARE SUB DrawWindow (top AS INTEGER, left AS INTEGER, height  _
      AS INTEGER, wide AS INTEGER, title AS STRING)
    CALL DrawWindow(2, 5, 10, 40, "Customer Records")

 DECLARE, CALL, DIM, CONST, CASE and the procedure headers are split at a
 blank, never inside a string. A CASE line that must be split is worth a
 look afterwards; the program says so at the end of the run.

 Statements in the text of Visual Basic for Windows are never split: that
 language has no continuation mark.
