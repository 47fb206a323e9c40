 QORBASIC Help - Coding Hint 15: Format Often                          vbx00165 

 Format a program at every milestone, not only before printing it:

   - the nesting check finds a missing END IF or LOOP right after you wrote
     it, while you still remember the block
   - the layout shows the structure you meant, or tells you it differs
   - the .BAK file keeps the version before each run
   - a listing formatted again keeps its layout: the program's notes are
     replaced, never piled up

 Save the options you like as defaults, or record them in the listing with
 Inline/I, and each run takes a few keystrokes.

 This was the last hint.
