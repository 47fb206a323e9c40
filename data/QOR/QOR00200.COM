 QORBASIC Help - Welcome                                               qor00200 

 Welcome to QORBASIC, the formatter for BASIC listings.

 Give it a listing, and it re-indents the blocks of the program, checks
 that every block is closed where it should be, and, if you ask, documents
 the listing for printing with labels, notes and numbered pages. The
 source is kept as NAME.BAK, so nothing is ever lost.

 To begin: type the file name at the top of the form, press Enter, type
 the indentation (0 to 4), press the Language button until your dialect
 shows, and choose Format.

 Every cyan caption of the form explains itself when clicked. This page is
 a help screen like all the others; the box that follows shows one more
 way the program can explain itself.
