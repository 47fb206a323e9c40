 QORBASIC Help - Display Speed                                         qor00035 

 With All Text the listing pauses after each statement. The keys "+" and
 "-" change the pause while the listing runs:

   +   halves the pause: the listing runs faster. At the fastest the bell
       sounds and the speed stays.
   -   doubles the pause: the listing runs slower. At the slowest the bell
       sounds and the speed stays.

 Each choice of an option on the form sets the pause back to its usual
 length. The pause is a count of keyboard checks, so its length depends on
 the speed of the computer.

 The scroll bar under "Display Speed" on the form is not in use yet; the
 "+" and "-" keys do the work.
