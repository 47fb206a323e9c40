'$INCLUDE: 'qb.bi'
'*- Inventory Report ------------------*
'*- Reads the stock file
'*- and prints one line per item
'*- -----------------------------------*
DEFINT A-Z
' trailing comments: 1, 2, 3 and 4 blanks to the grid
A = 12 ' eight
AB = 12 ' nine
A = 1 ' seven
ABC = 12 ' ten
10 PRINT "numbered"
20  IF X THEN
30 PRINT "inside" ' numbered comment
40 END IF
Start:
PRINT "after a label"
IF A THEN
CLOSE:
END IF
X = 1: Y = 2:
CALL Report("first", _
"second", _
"third")
PRINT "It's here" ' quote inside the literal
X = 1 REM a remark after code
REM a remark line
'-- section heading
'= ruled comment
'- dashed comment
GOTO Done


Done:
END

SUB Report (a$, b$, c$)
' comment in a later procedure
IF a$ = "" THEN
Again:
PRINT b$
END IF
END SUB
