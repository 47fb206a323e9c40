SELECT CASE month
CASE 12, 1, 2
season$ = "Winter"
CASE 3 TO 5
season$ = "Spring"
CASE ELSE
season$ = "Summer or Autumn"
END SELECT
