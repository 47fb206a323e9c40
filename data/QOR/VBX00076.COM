 QORBASIC Help - Constraints (1 of 4): Nesting Errors                  vbx00076 

 The nesting check follows the block statements one physical line at a
 time. Its report stands above the first statement that does not fit the
 open block, and names the page, the statement expected and the one found.
 After a report the check rests until the next SUB or FUNCTION, so look at
 the first report of a procedure and format again after the fix.

 Things that upset it:

   - a block IF whose END IF is missing, or an END IF too many
   - GOTO into or out of a block: the check reads the text, not the jumps
   - a block statement hidden behind a colon (X = 1: IF A THEN) is not
     seen as a block, but its END IF is
   - a program split over several files: each file is checked alone, but
     blocks left open at the end of one file are still open at the start
     of the next file of the same run
