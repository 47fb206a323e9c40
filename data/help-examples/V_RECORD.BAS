TYPE Part
number AS LONG
price AS SINGLE
END TYPE
DIM stock(1 TO 100) AS Part
FOR i = 1 TO 100
stock(i).price = 0
NEXT i
