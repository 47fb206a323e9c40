 QORBASIC Help - The Batch Command                                     qor00130 

 Many files can be formatted in one run from a batch file: a text file of
 requests, one a line, each written as on the DOS command line and
 beginning with the program's name:

     QORBASIC MENU.BAS 2 /DN
     QORBASIC REPORT.BAS 3 /D6N
     QORBASIC FORMS\MAIN.FRM 2 /NZ

 To run it, type its name (for example JOBS.BAT) into File Specification
 and choose Format, or start QORBASIC JOBS.BAT from DOS. The requests are
 formatted one after another; a line that does not begin with QORBASIC is
 shown in a warning and skipped. No Echo/N makes a long batch quick.

 At the end the program asks whether to exit, as after a single file.
