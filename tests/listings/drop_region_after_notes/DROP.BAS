SUB Deep
IF A THEN
IF B THEN ' the deep part
'\ the region is measured from the IF, not from the notes
PRINT "dropped"
'\ end of the region
PRINT "back"
END IF
END IF
END SUB
