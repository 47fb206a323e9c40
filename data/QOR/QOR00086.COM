 QORBASIC Help - VGA/V                                                 qor00086 

 VGA/V runs the formatting on a screen of 50 rows: 44 of them show the
 listing while it is written, the most of the three choices.

 When the form is loaded it tries whether the display can show 50 rows; if
 not, the VGA button is greyed. The screen goes back to 25 rows for the form
 when the run has ended.
