 QORBASIC Help - More Other Options (5 of 13): : Colon Comments        vbx00031 

 A comment line that ends with a colon is often a left-over of a line
 label that was turned into a comment:

     ' ReadAgain:

 With the ":" option the program stops at each such line and asks

     ?? Remove following statement (Y or N) ??

 showing the line. Y leaves it out of the listing, N keeps it; other keys
 sound the bell. Page header lines of earlier runs are dropped without a
 question. The option is handy for cleaning up a program once; leave it off
 afterwards.
