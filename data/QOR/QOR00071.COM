 QORBASIC Help - 77 lpp/7                                              qor00071 

 The button " 77 lpp/7" paginates for a page of 66 lines (option letter 7):

   page length               66 lines
   a break is looked for     after 56 lines, before a block or procedure
   a break is forced         after 61 lines, wherever the listing stands

 Choose it for paper of 66 lines printed to the edges, or for 77-line paper
 with margins.
