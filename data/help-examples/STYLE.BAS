INPUT "Amount"; amount
IF amount > 100 THEN
PRINT "Large order"
ELSE
PRINT "Small order"
END IF
DO
amount = amount - 10
LOOP UNTIL amount < 0
