 QORBASIC Help - Requests and Batch Files                              qor00002 

 A request names one listing, its indentation and its options:

     QORBASIC filespec indentation /options        e.g.  QORBASIC X.BAS 2 /D

   filespec     the listing; ".BAS" is added when the name has no dot.
                Names ending in .COM, .EXE or .OBJ are refused.
   indentation  0 to 4 blanks for each nesting level (1 when left out).
   /options     one word of option letters, beginning with a slash.

 A batch file (a name ending in .BAT) holds one request on each line, every
 line beginning with the program's name, exactly as typed on the command line:

     QORBASIC A.BAS 2 /D
     QORBASIC B.BAS 3 /DL

 The requests are formatted one after another and the program then ends.
 Lines that are not requests are shown to you and skipped.

 The batch file named could not be opened, or the inline request could not be
 read. Check the name and the current directory, then try again.
