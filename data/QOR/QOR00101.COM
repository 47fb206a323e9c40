 QORBASIC Help - Varnholt Examples (2 of 10): Reading a File           qor00101 

 A WHILE ... WEND loop that totals the lines of a data file, Varnholt (H),
 3 columns:

     OPEN "SALES.DAT" FOR INPUT AS #1
     total = 0
     WHILE NOT EOF(1)
        INPUT #1, region$, amount
        total = total + amount
        WEND
     CLOSE #1
     PRINT "Total sales:"; total

 Only the statements between WHILE and WEND are indented further; the file
 is opened and closed at the level of the main module.
