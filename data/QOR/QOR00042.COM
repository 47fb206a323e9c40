 QORBASIC Help - Pagenation (2 of 4): Kinds of Page                    qor00042 

 The page header tells why a page began:

   (Automatic)   the page was full, and a block or procedure begins here
   (Continued)   the page was full with no good place to break; the page
                 number goes on with a point: PAGE 4.1, PAGE 4.2
   (Requested)   you asked for a new page in the source ('-@)
   (Permanent)   a permanent break you wrote in the source
   (Control)     a form's control block that would not fit on the page

 The first SUB or FUNCTION of the run begins a new page. A break never
 splits a statement continued with "_", and never follows another break.

 The last page ends with '(Last Page)~. With the "}" option each break is a
 single short line, without header and without trailer.
