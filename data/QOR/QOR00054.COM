 QORBASIC Help - Documentation (2 of 10): Block Labels                 qor00054 

 With Document/D each block statement gets a label: a comment with a
 number in brackets, the same on the opening and the closing statement.
 Each kind of block has its brackets and its own count:

   DO ... LOOP                 '{n}    also on EXIT DO
   IF ... ELSEIF ... END IF    '(n)    also on ELSE and ELSEIF
   SELECT CASE ... END SELECT  '[n]    also on every CASE
   WHILE ... WEND              '<n>    and BEGIN ... END in forms

 The numbers run on through the whole file and start again at 1 after 999.
 FOR ... NEXT, TYPE and the procedures get no label. A statement holding a
 ":" gets no SELECT or CASE label, and a line of 70 characters or more, or
 one ending in "_", gets none either.

 The labels let you find the LOOP of a DO pages away, and show at once a
 block that ends where it should not. The next page shows an example.
