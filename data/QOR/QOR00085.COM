 QORBASIC Help - EGA/E                                                 qor00085 

 EGA/E runs the formatting on a screen of 43 rows: 37 of them show the
 listing while it is written.

 When the form is loaded it tries whether the display can show 43 rows; if
 not, the EGA button is greyed and cannot be chosen. Should the display
 refuse at the start of the run all the same, the run goes on with 25 rows.
