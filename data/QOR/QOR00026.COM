 QORBASIC Help - Other Options                                         qor00026 

 The check box Other Options opens a small menu of the less used options:

     [ ]*) Remove *NOTE Comments
     [ ]$) Output Include Listing
     Q) Quit

 Type the character of an option ("*" or "$") and press Enter; a question
 asks whether to change its setting to ON or OFF. Type Q to leave the menu.

 Three more options have no line in the menu but are accepted all the same:
 ":" (the colon option), "{" (no listing header) and "}" (short page break
 lines). Each option shows in the option string like a letter.
