 QORBASIC Help - Documentation (8 of 10): Long Statements              qor00060 

 With Document/D a statement too long for one printed line is split into
 pieces, each ending with the continuation mark " _", the pieces after the
 first indented under it:

    DECLARE SUB DrawWindow (top AS INTEGER, left AS INTEGER, height  _
      AS INTEGER, wide AS INTEGER, title AS STRING)
    CALL DrawWindow(2, 5, 10, 40, "Customer Records")

 DECLARE, CALL, CASE and DIM statements, and other block statements without
 strings, are split at a blank; a long SUB or FUNCTION header is split on
 every run. Plain statements and IF lines stay whole. A CASE line that had to
 be split is worth a look; the program says so at the end of the run.

 Statements in the text of Visual Basic for Windows are never split: that
 language has no continuation mark.
