FOR row = 1 TO 3
      FOR col = 1 TO 3
            PRINT row * col;
      NEXT col
PRINT
  NEXT row
