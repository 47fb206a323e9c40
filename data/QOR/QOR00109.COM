 QORBASIC Help - Varnholt Examples (10 of 10): Nested SELECT CASE      qor00109 

 One SELECT CASE inside a CASE of another, Varnholt (H), 3 columns:

     SELECT CASE mark

        CASE IS >= 90
           grade$ = "A"

        CASE 75 TO 89

           SELECT CASE mark

              CASE IS >= 85
                 grade$ = "B+"

              CASE ELSE
                 grade$ = "B"

              END SELECT

        END SELECT
 Each SELECT adds a level for its CASE clauses and one for their statements.
