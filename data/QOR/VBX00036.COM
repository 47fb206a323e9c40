 QORBASIC Help - More Other Options (10 of 13): Heading Boxes          vbx00036 

 Comment lines that begin with '*- are headings, written at the left margin
 after a blank line. The first of a group, ending in "*", sets the width of
 a box; the lines after it are filled to that width and closed with "*":

     '*- Payroll: weekly run ---*
     '*- reads WEEK.DAT         *

 The first statement that is not such a line ends the box. Headings are
 shown in brown during the run, as are comments beginning with '-- , '-
 and '= . A heading comment is also a good place for a page break, and the
 pagination prefers it.
