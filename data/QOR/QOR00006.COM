 QORBASIC Help - The DOS Command Line (3 of 4): Names and Indentation  qor00006 

 The file specification
   - may hold a drive and a path: C:\SOURCE\MENU.BAS
   - gets ".BAS" when it has no dot; a name ending in "." loses the dot
   - may not end in .COM, .EXE or .OBJ ("No *.EXE Files Permitted")
   - a file that looks binary is questioned before it is formatted

 The indentation
   - is one digit, 0 to 4, the columns of each nesting level
   - 0 asks "Do you wish to remove all indentaion?": Yes puts every line
     at the left margin, No sets 1 column
   - any other number is reported and 1 column is used

 The override /O
   QORBASIC MENU.BAS 2 /O brings up the form with MENU.BAS and 2 already
   filled in; nothing is formatted until you choose Format or View there.
   A request with no option word at all is taken the same way.

 Write options with "/", never "\": "\options" ends the program with a
 message, so that a path is never mistaken for options.
