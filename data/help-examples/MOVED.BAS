IF total > limit THEN ' over the limit
PRINT "Limit reached"
END IF
