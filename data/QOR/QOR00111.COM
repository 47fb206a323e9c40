 QORBASIC Help - Tenvik Examples (2 of 10): Nested IF Blocks           qor00111 

 An IF block inside the THEN part of another, Tenvik, 3 columns:

     IF age >= 18 THEN
        IF member THEN
           fee = 10
           ELSE
           fee = 15
           END IF
        ELSE
        fee = 5
        END IF
     PRINT "Fee:"; fee

 Every level moves three columns right. The inner ELSE and END IF stand
 with the inner body, the outer ones with the outer body, so each END IF is
 found under the statements it closes.
