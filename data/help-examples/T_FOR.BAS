FOR row = 1 TO 10
FOR col = 1 TO 10
PRINT USING "####"; row * col;
NEXT col
PRINT
NEXT row
