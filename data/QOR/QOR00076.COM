 QORBASIC Help - Goodbye                                               qor00076 

 QORBASIC ends now. What it did stays in the current directory:

   NAME.BAS       each file formatted, in its new layout
   NAME.BAK       the file as it was before the last run
   NAME.CLD       an include listing, when the "$" option was used
   QORBASIC.OPT   the default options saved with Save
   REPEAT.BAT     type REPEAT to run the same command line again
   SAME.BAT       type SAME to return to the form with the last file

 A listing can be formatted as often as you like: the program's notes and
 page lines are replaced each time, never piled up.
