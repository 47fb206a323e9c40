SUB BubbleSort (a() AS INTEGER, n AS INTEGER)
DO
swapped = 0
FOR i = 1 TO n - 1
IF a(i) > a(i + 1) THEN
SWAP a(i), a(i + 1)
swapped = -1
END IF
NEXT i
LOOP WHILE swapped
END SUB
