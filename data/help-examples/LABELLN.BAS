GOSUB Setup
END
Setup:
PRINT "ready"
RETURN
