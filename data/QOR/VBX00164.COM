 QORBASIC Help - Coding Hint 14: Strings and Literals                  vbx00164 

 Close every string literal on its line. An unclosed quote runs to the end
 of the line, and everything after it is taken as part of the text:

     PRINT "Total:; total          the quote is never closed

 The formatter leaves literals untouched, also under LowerCase/L, which
 reports a line whose literal has no end with a line beginning '<><>.
 Use CHR$(34) for a quote inside a string, and build long texts from
 pieces joined with "+" rather than one very long line.
