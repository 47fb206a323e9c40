 QORBASIC Help - Routines/R                                            qor00033 

 Routines shows "Displaying Routines Only" and "(main module)" at the start,
 then one line for each SUB and FUNCTION statement as it is reached, cut
 before its parameter list:

     SUB DrawMenu
     FUNCTION Total#
     SUB PrintReport

 The listing is not shown and runs at full speed, so a large file is done
 quickly while you still see how far it has got and which procedures it
 holds. The file written is the same as with All Text.
