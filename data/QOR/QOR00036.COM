 QORBASIC Help - The Current Command                                   qor00036 

 The line "Current Command: " at the bottom of the form shows the request
 that Format or View will run, built from everything set on the form:

     MENU.BAS 2 /IDLAPCZ `1

   MENU.BAS   the File Specification
   2          the Indentation Columns
   /IDLAPCZ   the options: the check boxes first (I, D, L, M, T, U, X),
              then the Display, Indent Style, Monitor and Pagenation
              buttons, then the Other Options characters
   `1         the language, by its number in the Languages list

 The line changes with every key typed and every option clicked. It is the
 same text as you would type on the DOS command line, so it can be copied
 into a batch file.
