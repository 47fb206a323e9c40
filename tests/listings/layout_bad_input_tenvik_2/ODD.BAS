LOOP
PRINT "after an unbalanced LOOP"
END IF
WEND
:
100
0
99999 PRINT "beyond sixteen bits"
123456789 GOTO 99999
PRINT "unclosed literal ' not a comment
PRINT "unclosed" " ' but this is
PRINT	A;	B	' tabs inside code
n\x82me\xA0 = "caf\xE9" ' \xE9t\xE9
SUB Lost
END IF
END SUB
NEXT
10 	
