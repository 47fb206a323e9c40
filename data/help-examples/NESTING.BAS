FOR i = 1 TO 10
IF i MOD 2 = 0 THEN
PRINT i; "is even"
NEXT i
PRINT "done"
