 QORBASIC Help - More Other Options (7 of 13): } Short Page Breaks     vbx00033 

 With pagination each page break is normally two lines, the break line and
 the page header, with a blank line before and after:

     '* QORBASIC Page Break ~    (with the form feed)
     '(Automatic) PAGE 3 {SUB DrawMenu}~

 With "}" a break is the one short line '* (or '+, '#) with the form feed,
 no page header is written, and the last page gets no trailer. The printer
 still starts a new page at each break; the listing stays shorter.
