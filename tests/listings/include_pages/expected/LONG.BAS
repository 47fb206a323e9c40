DECLARE SUB Report ()
'$INCLUDE: 'TABLE.BI'
CALL Report

SUB Report
PRINT "done"
END SUB
