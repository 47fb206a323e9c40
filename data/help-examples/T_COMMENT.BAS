' Prices with tax
rate = .08 ' eight per cent
FOR i = 1 TO 3 ' three items
READ price
PRINT price * (1 + rate) ' with tax
NEXT i
DATA 10, 20, 30
