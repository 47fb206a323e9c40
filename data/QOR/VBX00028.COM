 QORBASIC Help - More Other Options (2 of 13): * Remove *NOTE Comments vbx00028 

 Comments found between two procedures are moved into the next procedure
 between two lines beginning with '*NOTE:

   '*NOTE: These comments where found after the last and before this proce...
   ' your comment
   '*NOTE: These NOTE comments can be removed with * (asterisk) option.

 Those two lines do not end with "~", so they stay in the listing from run
 to run. Once you have read them, format the listing with the "*" option:
 every line beginning with '*NOTE is dropped while the source is read, and
 your comments stay where they now are, inside the procedure.

 Do not begin comments of your own with '*NOTE, or "*" removes them too.
