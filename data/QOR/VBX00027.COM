 QORBASIC Help - More Other Options (1 of 13)                          vbx00027 

 The Other Options are five characters of the option string that the check
 boxes and buttons do not cover:

   *   leave out the *NOTE comment lines while reading
   $   write an include listing with the included modules (.CLD)
   :   offer comment lines ending in a colon for removal
   {   write the listing header as a single line
   }   write short page break lines, without headers and trailer

 "*" and "$" have lines in the Other Options menu; ":", "{" and "}" are
 typed into the menu all the same, or written into an option string. The
 pages that follow explain each, and then some source conventions the
 program understands: page break lines, drop regions, heading boxes,
 metacommands and tabs.
