 QORBASIC Help - Tenvik Examples (10 of 10): Trailing Comments         qor00119 

 Comments after statements, Tenvik, 3 columns:

     ' Prices with tax
     rate = .08   ' eight per cent
     FOR i = 1 TO 3   ' three items
        READ price
        PRINT price * (1 + rate)  ' with tax
        NEXT i
     DATA 10, 20, 30

 A trailing comment is moved right to the next column of a four-column grid
 (5, 9, 13, ...), at least one blank after its statement. A comment line
 stands at the indentation of the statements around it.
