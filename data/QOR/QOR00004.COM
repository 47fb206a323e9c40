 QORBASIC Help - The DOS Command Line (1 of 4)                         qor00004 

 QORBASIC can be given its work on the DOS command line, without the form:

     QORBASIC filespec indentation /options

     QORBASIC PAYROLL.BAS 3 /DL     format PAYROLL.BAS, 3 columns a level,
                                    documented (D) and in lower case (L)
     QORBASIC PAYROLL 2 /Z          the same file (".BAS" is added), 2
                                    columns, no page breaks (Z)
     QORBASIC PAYROLL.BAS /D        indentation left out: 1 column
     QORBASIC JOBS.BAT              every request in the batch file JOBS.BAT
     QORBASIC                       no request: the form comes up

 The words may be separated by blanks or commas. Everything is taken in
 capitals, whatever you type.

 When the run ends, the program asks "Exit QORBASIC Program". Answer Yes to
 return to DOS, or No to go on with the form.
