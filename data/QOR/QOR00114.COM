 QORBASIC Help - Tenvik Examples (5 of 10): Nested FOR Loops           qor00114 

 A multiplication table: two FOR loops, Tenvik, 3 columns:

     FOR row = 1 TO 10
        FOR col = 1 TO 10
           PRINT USING "####"; row * col;
           NEXT col
        PRINT
        NEXT row

 Each NEXT stands with the body of its loop. The nesting check pairs every
 NEXT with its FOR; a FOR ... NEXT written on one line opens no block.
