FOR page = 1 TO 3
GOSUB PrintHeading
PRINT "Page"; page
NEXT page
END
PrintHeading:
PRINT STRING$(40, "=")
RETURN
