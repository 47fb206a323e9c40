 QORBASIC Help - Program Constraints                                   qor00090 

 QORBASIC formats one statement a line and never joins lines. A few ways of
 writing BASIC defeat its checks or its layout; the pages that follow name
 them:

   - nesting errors and how they are reported
   - a FOR ... NEXT written on one line with colons
   - EXIT DO inside a CASE
   - limits: sizes, names and files

 None of them harms the listing: the statements are kept as written, and at
 worst a warning line stands above a statement. The source file is never
 written during a run; it is replaced only at the end, and kept as NAME.BAK.
