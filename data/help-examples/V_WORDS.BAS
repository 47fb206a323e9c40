text$ = "the quick brown fox"
count = 0
FOR i = 1 TO LEN(text$)
IF MID$(text$, i, 1) = " " THEN
count = count + 1
END IF
NEXT i
PRINT count + 1; "words"
