 QORBASIC Help - Display Colors: Notes and Warnings                    qor00066 

   yellow        the program's own lines, those ending in "~": the listing
                 header, notes, border lines, nesting reports, page headers
   light red     a moved comment's note, questions about tabs, and the "Stopped"
                 line of the Spacebar

 A yellow line stays yellow until the next line sets its own colour, so a
 report is easy to spot while the listing scrolls. The nesting report also
 waits three seconds ("Wait....") with the bell, unless a key is pressed.

 Warning lines begin with '<>: (nesting and constraint reports) or '<><>
 (a string literal without its closing quote).
