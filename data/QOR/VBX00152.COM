 QORBASIC Help - Coding Hint 2: SELECT CASE for Many Choices           vbx00152 

 A chain of IF ... ELSEIF on the same variable

     IF k$ = "A" THEN ... ELSEIF k$ = "B" OR k$ = "b" THEN ...

 is clearer as a SELECT CASE, which names the variable once:

     SELECT CASE k$
        CASE "A", "a"
           CALL AddRecord
        CASE "B", "b"
           CALL Browse
        CASE ELSE
           BEEP
     END SELECT

 CASE also takes ranges (CASE 1 TO 9) and comparisons (CASE IS > 100).
 Always give a CASE ELSE, even an empty one, so that unexpected values are
 handled on purpose.
