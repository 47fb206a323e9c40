 QORBASIC Help - Documentation (4 of 10): Nesting Errors               qor00056 

 On every run, documented or not, the program checks that each block is
 closed by the statement that belongs to it:

   IF ... THEN     closed by END IF, continued by ELSE and ELSEIF
   SELECT CASE     closed by END SELECT, continued by CASE and CASE ELSE
   DO              closed by LOOP
   FOR             closed by NEXT
   WHILE           closed by WEND
   BEGIN (forms)   closed by END

 At the first statement that does not fit, an eight-line report is written
 into the listing just above it, and the check rests until the next SUB or
 FUNCTION, so one missing END IF gives one report, not one for every block
 after it. The listing is still written; the report names the page, the
 statement expected, the statement found and the open blocks.
