 QORBASIC Help - Classic Examples (2 of 3): SELECT CASE                qor00121 

 A SELECT CASE with ranges and a CASE ELSE, Classic, 3 columns:


     SELECT CASE month

        CASE 12, 1, 2
           season$ = "Winter"

        CASE 3 TO 5
           season$ = "Spring"

        CASE ELSE
           season$ = "Summer or Autumn"

     END SELECT

 END SELECT lines up with its SELECT; the CASE clauses stand one level
 right of both, their statements one level further.
