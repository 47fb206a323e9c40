 QORBASIC Help - Other Options                                         qor00026 

 The check box Other Options opens a small menu of the less used options:

     [ ]*) Remove *NOTE Comments
     [ ]$) Output Include Listing
     --                             (five unused lines: they beep)
     Q) Quit

 Type the character of an option ("*" or "$") and press Enter; a question
 asks whether to change its setting to ON or OFF, and the menu comes back
 with the new marks. Type Q to leave the menu; OK and Cancel do nothing.

 Three more options have no line in the menu but are accepted all the same:
 ":" (the colon option), "{" (no listing header) and "}" (short page break
 lines). Each option shows in the option string like a letter.
