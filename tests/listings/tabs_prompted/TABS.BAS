		PRINT "indented by tabs only"
X = 1	Y = 2	Z = 3
PRINT "done"
