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
