SUB First
PRINT 1
END SUB
CLOSE:
:
' a gap comment
SUB Second
PRINT 2
END SUB
