SUB First
PRINT "first"
END SUB
'one
END SUB
'two
SUB Second
PRINT "second"
END SUB
'three
END FUNCTION
'four
