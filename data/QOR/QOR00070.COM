 QORBASIC Help - 66 lpp/6                                              qor00070 

 The button " 66 lpp/6" paginates for a page of 55 lines: the option letter
 6 has always stood for 55 lines, whatever the caption says.

   page length               55 lines
   a break is looked for     after 47 lines, before a block or procedure
   a break is forced         after 52 lines, wherever the listing stands

 This is the usual choice of the form, and suits paper of 66 lines with a
 printer that keeps a margin at the top and the bottom of each sheet.
 An option string with neither a page letter nor Z writes no pages.
