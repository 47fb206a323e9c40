 QORBASIC Help - Program Commands                                      qor00037 

 The form's commands at a glance, with the keys that press them:

   Alt-F  Format    Alt-V  View      Alt-Q  Quit      Alt-N  Nul
   Alt-U  DefaUlt   Alt-I  Inline    Alt-P  DosOp     Alt-L  Language
   Alt-S  Save      Alt-E  Erase     Alt-D  DIR       Alt-O  DOS
   Alt-B  Batch     Alt-H  Help      Alt-A  About

 While a file is formatted:

   Spacebar  stop or start the listing     +  faster     -  slower
   Esc       "Abort Processing ?"          Yes leaves the source as it was

 In the questions: Alt-Y answers Yes, Alt-N answers No, Enter takes the
 button shown as the default, Esc cancels.

 In the File Specification field: Enter checks the name and moves on. In
 the Indentation field: one digit 0 to 4 moves the focus to Format.
