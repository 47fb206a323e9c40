 QORBASIC Help - Varnholt Examples (6 of 10): a Recursive Function     qor00105 

 A FUNCTION that calls itself, Varnholt (H), 3 columns:


  FUNCTION Gcd% (a%, b%)
     IF b% = 0 THEN
        Gcd% = a%
        ELSE
        Gcd% = Gcd%(b%, a% MOD b%)
        END IF
     END FUNCTION

 END FUNCTION stands with the function's body; a blank line is written after
 it, so each procedure of the listing stands apart from the next.
