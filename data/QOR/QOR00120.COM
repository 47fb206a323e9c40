 QORBASIC Help - Classic Examples (1 of 3): IF ... ELSE                qor00120 

 A block IF with an ELSE, in the Classic style with 3 columns:

     INPUT "Score"; score
     IF score >= 50 THEN
        PRINT "Passed"
     ELSE
        PRINT "Try again"
     END IF

 ELSE and END IF stand in the column of their IF, so the outline of the block
 can be read down the left edge.
