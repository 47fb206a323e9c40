OPEN "SALES.DAT" FOR INPUT AS #1
total = 0
WHILE NOT EOF(1)
INPUT #1, region$, amount
total = total + amount
WEND
CLOSE #1
PRINT "Total sales:"; total
