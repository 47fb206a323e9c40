 QORBASIC Help - Varnholt Examples (5 of 10): Filling a Matrix         qor00104 

 Two FOR loops, one inside the other, and an IF block in the inner one,
 Varnholt (H), 3 columns:

     DIM m(1 TO 3, 1 TO 3) AS SINGLE
     FOR r = 1 TO 3
        FOR c = 1 TO 3
           IF r = c THEN
              m(r, c) = 1
              ELSE
              m(r, c) = 0
              END IF
           NEXT c
        NEXT r

 Each NEXT names its own loop variable: the nesting check pairs every NEXT
 with the FOR on top, and a NEXT r in the wrong place would be reported.
