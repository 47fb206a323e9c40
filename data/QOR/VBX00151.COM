 QORBASIC Help - Coding Hint 1: Use the Block IF                       vbx00151 

 Instead of jumping around a few lines

     IF total <= limit THEN GOTO NoWarning
     PRINT "Over the limit"
     BEEP
     NoWarning:

 write the lines the condition governs as a block:

     IF total > limit THEN
        PRINT "Over the limit"
        BEEP
     END IF

 The block needs no label, reads in the order it runs, and the formatter
 indents it, labels it under /D and checks that its END IF is there.
