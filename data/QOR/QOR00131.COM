 QORBASIC Help - How the Program Works (1 of 2)                        qor00131 

 For each request QORBASIC

   1. checks the file name, the indentation and the option letters
   2. tests the file for binary content and refuses a program file
   3. reads the source line by line, dropping every line it wrote itself
      on an earlier run (those ending in "~")
   4. splits each line into line number, code and comment, and classifies
      the statement by its first keyword
   5. checks the nesting of the blocks and reports the first mismatch
   6. indents the statement by its level, the columns and the style
   7. adds the documentation asked for: labels, notes, page breaks
   8. writes the line to the work file NAME.@$@ and shows it on the screen

 Physical lines are never joined or reordered; the only lines that move
 are comments the documentation options move, and the program says so.
