 QORBASIC Help - 88 lpp/8                                              qor00072 

 The button " 88 lpp/8" paginates for a page of 77 lines (option letter 8):

   page length               77 lines
   a break is looked for     after 65 lines, before a block or procedure
   a break is forced         after 70 lines, wherever the listing stands

 Choose it for long paper, or for a printer set to a smaller line height.
