 QORBASIC Help - CGA/C                                                 qor00084 

 CGA/C runs the formatting on a screen of 25 rows, which every display can
 show. Of the echo screen's rows, 19 show the listing; the others hold the
 title, the key line and the request.

 The form itself always uses 25 rows. The monitor choice only sets the
 screen of the run, so a taller screen shows more
 of the listing at once.
