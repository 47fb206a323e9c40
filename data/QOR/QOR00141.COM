 QORBASIC Help - The Narrative Feature (2 of 2)                        qor00141 

 Your own comments are the other half of the story, and they are never
 dropped:

   - a comment line stays where you wrote it, at the indentation of the
     code around it
   - a trailing comment moves to the four-column grid, or with /D below its
     block statement, with a note saying why
   - comments between procedures move into the next procedure, between two
     *NOTE lines that the "*" option removes later
   - heading comments ('*- , '-- , '- , '=) are shown in their own colour,
     and '*- lines are boxed

 A line that ends with "~" is taken for the program's own; end your own
 comments with something else.
