' The main module ends with a comment, so the notes at the first
' procedure say where it is taken to end.
X = 1: Y = 2:
Start:
PRINT X; Y
' The procedures follow.
SUB Draw
PRINT "draw"
END SUB
