 QORBASIC Help - The As Found Style                                    qor00093 

 AsFound/F keeps the indentation each source line already has. Only a line
 that begins in the first column is given the computed indentation, so a
 program that was indented by hand keeps its shape while the lines you never
 indented are put in place. A line indented with a tab counts as not
 indented. With 3 columns:

     FOR row = 1 TO 3
        FOR col = 1 TO 3
              PRINT row * col;
        NEXT col
        PRINT
    NEXT row

 The lines of the inner FOR keep their six and twelve blanks; PRINT and the
 first FOR, which began in column 1, are indented by the program. The
 nesting check, labels and notes work as in the other styles.
