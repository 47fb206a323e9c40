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
