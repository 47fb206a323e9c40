 QORBASIC Help - 170 lpp/2                                             qor00075 

 The button "170 lpp/2" paginates for a page of 170 lines (option letter 2):

   page length               170 lines
   a break is looked for     after 145 lines, before a block or procedure
   a break is forced         after 150 lines, wherever the listing stands

 The longest page: breaks fall almost only before procedures. When you want
 no pages at all, choose None/Z.
