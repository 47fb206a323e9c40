DECLARE SUB First ()
DECLARE SUB Second ()
CALL First
CALL Second
END

SUB First
PRINT "first"
END SUB

' Second prints its name.
'   It is called last.
DEFINT A-Z
SUB Second
PRINT "second"
END SUB
' The listing ends here.
'$INCLUDE: 'none.bi'
