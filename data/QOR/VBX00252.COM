 QORBASIC Help - QuickBasic (Language 2)                               vbx00252 

 QuickBasic up to version 4.5. Recorded as "`2".

 Everything the program offers applies: block IF, SELECT CASE, DO ...
 LOOP, FOR ... NEXT, WHILE ... WEND, TYPE, SUB and FUNCTION are
 indented; the nesting is checked; under /D the blocks are labelled and
 long statements split with " _". The DECLARE lines that the QuickBasic
 editor writes at the top of a file are passed over when the program looks
 for a recorded request.

 The editor puts keywords back into capitals when it loads a file, which
 makes LowerCase/L useful: your own names stay in small letters.
