 QORBASIC Help - Documentation (10 of 10): Heading Boxes               qor00062 

 Comment lines that begin with '*- form a heading box. The first line,
 ending with "*", sets the width; the following '*- lines are filled out
 to that width and closed with "*":


  '*- Payroll: weekly run ---*
  '*- reads WEEK.DAT         *
  '*- writes PAY.RPT         *
    PRINT "Payroll"

 The box is written at the left margin, after a blank line. Another
 heading style: comments beginning with '-- , '- or '= are shown in brown
 on the screen, and a '= comment gets a blank line before it.
