' Trailing comments on block statements move below them under /D.
DIM Total AS INTEGER
INPUT "Count"; N
IF N > 0 THEN ' only for a real count
FOR I = 1 TO N
Total = Total + I
NEXT I
ELSE ' nothing to add
PRINT "none"
END IF '(7)
DO ' read until done
INPUT A$
IF A$ = "" THEN EXIT DO ' empty line ends it
SELECT CASE A$ ' by the first letter
CASE "Q": EXIT DO ' quit
CASE "H" ' help
PRINT "help"
END SELECT
LOOP '{12}
WHILE N > 0 ' count down
N = N - 1
WEND
DO ' approx~
LOOP UNTIL 1
PRINT "it's"; Total ' the sum
CALL Report(Total)
END
SUB Report (T) ' shows the total
IF T THEN PRINT T ' one line
END SUB ' done
