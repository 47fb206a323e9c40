DIM m(1 TO 3, 1 TO 3) AS SINGLE
FOR r = 1 TO 3
FOR c = 1 TO 3
IF r = c THEN
m(r, c) = 1
ELSE
m(r, c) = 0
END IF
NEXT c
NEXT r
