 QORBASIC Help - Tenvik Examples (8 of 10): a FUNCTION                 qor00117 

 A recursive FUNCTION with a block IF, Tenvik, 3 columns:

     DECLARE FUNCTION Factorial& (n%)
     PRINT Factorial&(10)

  FUNCTION Factorial& (n%)
     IF n% <= 1 THEN
        Factorial& = 1
        ELSE
        Factorial& = n% * Factorial&(n% - 1)
        END IF
     END FUNCTION

 A blank line is written before the first procedure of the file (not when
 the main module ends with END, as on the previous page) and after every
 END SUB and END FUNCTION.
