 QORBASIC Help - Varnholt Examples (7 of 10): an Error Handler         qor00106 

 ON ERROR GOTO with its handler at a line label, Varnholt (H), 3 columns:

     ON ERROR GOTO Trouble
     OPEN "REPORT.TXT" FOR INPUT AS #1
     CLOSE #1
     END

  '------~
  Trouble:
     PRINT "Cannot open REPORT.TXT"
     RESUME NEXT

 The label Trouble: is written at the left margin, after a blank line and a
 border line as long as the label, so the target of the GOTO is easy to
 find.
