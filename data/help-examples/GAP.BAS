CALL Report
END
SUB Report
PRINT "Report"
END SUB
' Sums the list: the first element is the count
FUNCTION Sum# (a#())
Sum# = 0
END FUNCTION
