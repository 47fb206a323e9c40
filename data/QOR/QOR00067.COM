 QORBASIC Help - Display Colors: Page Breaks and Included Modules      qor00067 

   dark grey on green    the page break line and the page header of each
                         new page, for example
                         '(Automatic) PAGE 3 {SUB DrawMenu}~
   bright white on green the lines of an included module, listed after its
                         $INCLUDE line with the "$" option

 The two kinds of green band let you see where the printer will start a new
 page and which lines come from another file, while the run is going on.
