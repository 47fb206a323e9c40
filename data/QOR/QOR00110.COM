 QORBASIC Help - Tenvik Examples (1 of 10): IF, ELSEIF and ELSE        qor00110 

 A block IF with an ELSEIF and an ELSE, in the Tenvik style with 3 columns:

     INPUT "Temperature"; t
     IF t < 0 THEN
        PRINT "Freezing"
        ELSEIF t < 20 THEN
        PRINT "Cool"
        ELSE
        PRINT "Warm"
        END IF

 ELSEIF, ELSE and END IF stand with the statements of the block; only the IF
 itself stands at the level outside.
