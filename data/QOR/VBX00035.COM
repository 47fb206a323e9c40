 QORBASIC Help - More Other Options (9 of 13): Drop Regions            vbx00035 

 Some lines read better further left than their nesting would put them, a
 long table of DATA lines, for example. Mark such a region with two comment
 lines that begin with '\ :

     '\ the table begins
     DATA 1, 2, 3
     '\ the table ends

 Between the marks every line loses the indentation of the line before the
 region (all but one blank). The first mark switches the drop on, the next
 one switches it off. The marks themselves are ordinary comments and stay.
