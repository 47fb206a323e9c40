 QORBASIC Help - The Manual Help Screens                               qor00052 

 The manual help is five menus of topics:

   1  General Information        4  Other Command Buttons
   2  Selecting Options          5  Miscellanous Topics
   3  Option Commands

 Each menu lists up to seven topics. Type the number of a topic and press
 Enter to see its help; the same menu then comes back, so you can read the
 next topic.

 Press Enter on an empty line (or OK, or Cancel) to go on to the next menu;
 after menu 5 comes menu 1 again. Type Q (or 8) and Enter to leave the
 manual help and return to the form. A number without a topic beeps.
