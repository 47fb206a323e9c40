INPUT "Name"; n$
IF n$ = "" THEN
PRINT "No name given"
ELSE
PRINT "Hello, "; n$
END IF
