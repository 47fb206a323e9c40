 QORBASIC Help - 130 lpp/1                                             qor00074 

 The button "130 lpp/1" paginates for a page of 130 lines (option letter 1):

   page length               130 lines
   a break is looked for     after 111 lines, before a block or procedure
   a break is forced         after 116 lines, wherever the listing stands

 Long pages suit printing two listing pages on one sheet, or reading the
 listing on the screen with few interruptions.
