 QORBASIC Help - Tenvik Examples (3 of 10): SELECT CASE                qor00112 

 A SELECT CASE with a CASE ELSE, Tenvik, 3 columns:


     SELECT CASE choice$

        CASE "A", "a"
           CALL AddRecord

        CASE "L", "l"
           CALL ListRecords

        CASE ELSE
           BEEP

        END SELECT

 A blank line is written before SELECT, before each CASE and before END
 SELECT. The CASE clauses stand one level right of the SELECT, their
 statements one level further.
