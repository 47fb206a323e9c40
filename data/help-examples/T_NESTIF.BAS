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
