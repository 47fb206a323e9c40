 QORBASIC Help - Coding Hint 7: Names Instead of Line Numbers          vbx00157 

 Line numbers are needed only as the target of a jump. Give the targets
 names instead, and drop the other numbers:

     100 IF A < 0 THEN 200            IF a < 0 THEN GOTO Negative
     110 PRINT "positive"             PRINT "positive"
     120 END                          END
     200 PRINT "negative"             Negative:
                                      PRINT "negative"

 Numbered lines stay at the left margin, so a numbered program cannot be
 indented. A line label stands out in the listing, after a border line
 that the formatter writes above it.
