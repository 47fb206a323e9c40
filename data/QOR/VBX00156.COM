 QORBASIC Help - Coding Hint 6: One Statement a Line                   vbx00156 

 Colons put several statements on one line:

     IF x > 0 THEN y = 1: z = 2: PRINT "set"

 The formatter never splits a line, so it can only indent the line as a
 whole, and a block statement behind a colon is not seen as a block. Write
 one statement a line, and turn a long one-line IF into a block IF:

     IF x > 0 THEN
        y = 1
        z = 2
        PRINT "set"
     END IF

 A line that ends with a colon and nothing after it is worth a second look;
 the formatter writes a note above it.
