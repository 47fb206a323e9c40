 QORBASIC Help - File Specification                                    qor00050 

 Type the name of the listing to format into the File Specification field.
 Letters appear in capitals as you type them.

   MENU          becomes MENU.BAS: a name without a dot gets ".BAS"
   MENU.         the dot at the end is taken off, then ".BAS" added
   MAIN.FRM      a Visual Basic form saved as text keeps its extension
   C:\SRC\A.BAS  a drive and a path may be given
   JOBS.BAT      a batch file of requests, run with Format

 Blanks, commas, "*" and "?" cannot be typed: one file is formatted at a
 time ("Invalid Character Entry"). Names ending in .COM, .EXE or .OBJ are
 refused, and a file whose first bytes show a program or object file is
 refused as binary ("Binary File Assumed.").

 Press Enter when the name is complete: the program looks in the file for a
 recorded request (the Inline command), shows the Language button, and
 moves on to Indentation Columns.
