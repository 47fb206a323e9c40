 QORBASIC Help - Tenvik Examples (6 of 10): WHILE ... WEND             qor00115 

 A WHILE loop, Tenvik, 3 columns:

     n = 1
     WHILE n < 1000
        PRINT n
        n = n * 2
        WEND

 WHILE ... WEND is laid out like DO ... LOOP; with Document/D both lines get
 a label in angle brackets.
