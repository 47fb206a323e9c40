 QORBASIC Help - Varnholt Examples (3 of 10): Counting Words           qor00102 

 A FOR loop over the characters of a string, with a block IF inside,
 Varnholt (H), 3 columns:

     text$ = "the quick brown fox"
     count = 0
     FOR i = 1 TO LEN(text$)
        IF MID$(text$, i, 1) = " " THEN
           count = count + 1
           END IF
        NEXT i
     PRINT count + 1; "words"

 A one-line IF (IF ... THEN statement on one line) opens no block; written
 as a block, as here, it gets its own level and its END IF.
