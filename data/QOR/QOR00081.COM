 QORBASIC Help - The Classic Style                                     qor00081 

 Classic/S indents the statements inside a block like Tenvik, but puts the
 closing and middle keywords back in the column of the statement that
 opened the block: ELSE, ELSEIF, END IF, END SELECT, END TYPE, LOOP, NEXT
 and WEND line up with their IF, SELECT, TYPE, DO, FOR and WHILE. The same
 program as on the Tenvik page, with 3 columns:

     INPUT "Amount"; amount
     IF amount > 100 THEN
        PRINT "Large order"
     ELSE
        PRINT "Small order"
     END IF
     DO
        amount = amount - 10
     LOOP UNTIL amount < 0

 Numbered lines are never moved by this rule.
