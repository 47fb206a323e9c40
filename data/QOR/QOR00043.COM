 QORBASIC Help - Pagenation (3 of 4): Breaks You Write                 qor00043 

 Two kinds of page break can be written into the source by hand:

   '-@   a new page here. The line itself is taken out and the break line
         is written in its place. It works once: the next run drops the
         program's break line and places the pages anew.
   '#    a permanent page break: a new page on every run. The line stays
         in the listing as a '# break line with the header (Permanent):

    PRINT "Part one"

  '# QORBASIC Page Break 
  '(Permanent) PAGE 2 {main PERM.BAS}~

    PRINT "Part two"

  '(Last Page)~
  '* QORBASIC Page Break ~

 All other page break and page header lines are the program's own: every
 run drops them and counts the pages again, so a listing can be formatted
 again with another page length.
