INPUT "Score"; score
IF score >= 50 THEN
PRINT "Passed"
ELSE
PRINT "Try again"
END IF
