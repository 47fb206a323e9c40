FOR I = 1 TO 3
IF I > 1 THEN
IF I > 2 THEN
PRINT "deep"
'\ start of a region that stands further left
PRINT "dropped"
X = I * 2
'\ end of the region
PRINT "back"
END IF
END IF
NEXT I
SUB Later
'\ a region the header ends
PRINT 1
END SUB
SUB Last
PRINT 2
END SUB
