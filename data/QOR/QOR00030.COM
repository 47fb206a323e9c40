 QORBASIC Help - Document/D and Undocument/U                           qor00030 

 Document/D adds the program's documentation to the listing:

   - numbered block labels after DO/LOOP '{n}, IF/END IF '(n),
     SELECT/END SELECT '[n], WHILE/WEND and BEGIN/END '<n>
   - trailing comments of block statements moved to a line of their own,
     with a note saying so
   - statements too long for one line split into lines ending in " _"
   - warnings about constructs that defeat the nesting check

 Undocument/U takes the labels and the trailing comments off the statements:
 the comment of a block statement goes to a line of its own below it, the
 comment of any other statement is left out (the .BAK file keeps it). The
 two options exclude each other: checking one clears the other.

 Notes end with "~": every run drops them and writes them anew. The labels
 are ordinary comments: /D numbers them again, /U takes them off.
