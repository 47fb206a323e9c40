FOR i = 1 TO 5: PRINT i: NEXT
FOR j = 1 TO 3: PRINT j: NEXT j
PRINT "done"
