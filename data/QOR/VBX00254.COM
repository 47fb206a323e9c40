 QORBASIC Help - VB/WIN V1 (Language 4)                                vbx00254 

 The text of Visual Basic for Windows 1 modules and forms, saved as text.
 Recorded as "`4".

 That language has no continuation mark. The program therefore

   - checks every line: one ending in "_" gives the message "Illegal
     continuation characters found for VBWIN" and its help page, and the
     run becomes a view, so the file is not replaced
   - never splits a long statement into continued lines, also under /D

 Form text (BEGIN ... END blocks of the form and its controls) is indented
 and kept together on the page as for the other dialects.
