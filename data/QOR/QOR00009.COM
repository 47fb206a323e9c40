 QORBASIC Help - The Check Box Options                                 qor00009 

 The check boxes in the Options column switch single features on and off.
 Each caption ends in the letter that stands for it in an option string:

   Document/D     block labels, notes and split long lines
   Inline/I       the request is recorded in the first line of the listing
   LowerCase/L    statements are turned to lower case
   Minimize/M     no blank lines and border lines are added
   Trailers/T     recorded with the options
   Undocument/U   block labels and trailing comments are taken off
   Maximize/X     recorded with the options
   Other Options  opens a menu of the less used options

 Document and Undocument exclude each other, as do Minimize and Maximize:
 switching one on switches the other off.

 The pages that follow explain each box in turn.
