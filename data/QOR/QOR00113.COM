 QORBASIC Help - Tenvik Examples (4 of 10): DO WHILE and EXIT DO       qor00113 

 A DO WHILE loop that reads a file and leaves early with EXIT DO, Tenvik,
 3 columns:

     OPEN "NAMES.TXT" FOR INPUT AS #1
     DO WHILE NOT EOF(1)
        LINE INPUT #1, text$
        IF text$ = "END" THEN EXIT DO
        PRINT text$
        LOOP
     CLOSE #1

 The one-line IF with EXIT DO opens no block. With Document/D the EXIT DO
 would carry the label of its loop.
