 QORBASIC Help - The Narrative Feature (1 of 2)                        qor00140 

 A listing can tell its own story. Besides the code, QORBASIC writes into
 it, as comment lines:

   - the header: which program formatted it, when, and how
   - with Inline/I, the request that made it, for the next run to use
   - with Document/D, labels, notes and reports on the nesting
   - with pagination, page headers naming the page and the procedure,
     and the trailer that ends the last page (Trailers/T)

 All these lines end with "~". They are the program's narrative: every run
 drops them and writes them anew from the listing as it is now, so the
 story is always up to date and never repeats itself.
