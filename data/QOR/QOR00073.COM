 QORBASIC Help - 99 lpp/9                                              qor00073 

 The button " 99 lpp/9" paginates for a page of 88 lines (option letter 9):

   page length               88 lines
   a break is looked for     after 75 lines, before a block or procedure
   a break is forced         after 80 lines, wherever the listing stands

 Choose it for a printer set to eight lines to the inch on long paper.
 When two page letters are given, the first of 9, 8, 7, 6, 1, 2 decides.
