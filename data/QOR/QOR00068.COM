 QORBASIC Help - Display Colors: the Echo Screen                       qor00068 

 The screen of a run is laid out in bands:

   top        the program's title, bright white on blue, and a double line
   middle     the listing as it is written (scrolls)
   key line   bright white on red: Spacebar, + and -, Esc
   request    the request being run, set in the double line
   foot       a line of the program's own

 With Routines/R the procedure names are shown in the middle, with No
 Echo/N the progress lines in yellow. A 43- or 50-line monitor (EGA/E or
 VGA/V) gives the middle band more rows.
