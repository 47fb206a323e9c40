 QORBASIC Help - The Display Options                                   qor00031 

 While a file is formatted the program shows its work on the screen. The
 Display group chooses how much:

   All Text/A    every line of the new listing scrolls by as it is written,
                 in colours that tell code, comments and notes apart
   Routines/R    only the names of the SUBs and FUNCTIONs, as they are
                 reached: a quick overview of the file's procedures
   No Echo/N     a progress line for every 100 lines read; the fastest run

 The listing written to the file is the same in all three modes; only the
 screen differs. All Text is the usual choice.

 With All Text the Spacebar stops and starts the listing, "+" and "-" change
 its speed, and Esc offers to abort. The following pages say more.
