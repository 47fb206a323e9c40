 QORBASIC Help - More Other Options (8 of 13): Page Break Lines        vbx00034 

 Lines of the source that the program takes for its own page lines:

   '* ... form feed     a break line of an earlier run: dropped, and the
                        pages are counted anew
   '+@ , 'Page          page lines of older listings: dropped
   '-@                  "new page here": dropped, a break is written
   '#                   a permanent break, kept and counted every run
   '- and a form feed   also "new page here"

 With None/Z (no pagination) these lines are used up: no form feed reaches
 the listing.
