 QORBASIC Help - Varnholt Examples (1 of 10): a Menu Loop              qor00100 

 A menu read in a DO loop, with a SELECT CASE for the choices, laid out in
 the Varnholt style (H) with 3 columns:

     DO
        PRINT "1) Add  2) Delete  3) Quit"
        k$ = INPUT$(1)

        SELECT CASE k$

           CASE "1"
              CALL AddItem

           CASE "2"
              CALL DeleteItem

           END SELECT
        LOOP UNTIL k$ = "3"

 LOOP UNTIL stands with the body of the loop, END SELECT with the CASE
 clauses; each CASE stands one level right of its SELECT.
