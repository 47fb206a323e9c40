 QORBASIC Help - VB/WIN V2 (Language 7)                                vbx00257 

 The text of Visual Basic for Windows 2 modules and forms, saved as text.
 Recorded as "`7".

 As for VB/WIN V1, lines may not be continued: a line ending in "_" is
 reported ("Illegal continuation characters found for VBWIN"), the run
 becomes a view and the file is not replaced; long statements are never
 split under /D.

 Form text is indented by its BEGIN ... END blocks as for version 1. A
 control type the program does not know is copied unchanged and named in a
 message, and formatting goes on.
