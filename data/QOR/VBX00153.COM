 QORBASIC Help - Coding Hint 3: Put the Condition Where It Belongs     vbx00153 

 DO ... LOOP can test at the top or at the bottom:

     DO WHILE NOT EOF(1)        the body may run no time at all
        LINE INPUT #1, a$
     LOOP

     DO                         the body runs at least once
        INPUT "Again (Y/N)"; a$
     LOOP UNTIL UCASE$(a$) = "N"

 Choose the form that says what the loop does, rather than a loop with a
 GOTO back to its start. WHILE ... WEND still works, but DO ... LOOP also
 allows EXIT DO and the UNTIL form.
