n = 1
WHILE n < 1000
PRINT n
n = n * 2
WEND
