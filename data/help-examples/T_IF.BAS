INPUT "Temperature"; t
IF t < 0 THEN
PRINT "Freezing"
ELSEIF t < 20 THEN
PRINT "Cool"
ELSE
PRINT "Warm"
END IF
