 QORBASIC Help - Varnholt Examples (4 of 10): a Sort Procedure         qor00103 

 A bubble sort as a SUB: DO ... LOOP WHILE around a FOR with an IF, three
 levels deep, Varnholt (H), 3 columns:


  SUB BubbleSort (a() AS INTEGER, n AS INTEGER)
     DO
        swapped = 0
        FOR i = 1 TO n - 1
           IF a(i) > a(i + 1) THEN
              SWAP a(i), a(i + 1)
              swapped = -1
              END IF
           NEXT i
        LOOP WHILE swapped
     END SUB

 The SUB header stands at the left margin, with a blank line before it; the
 procedure's statements start one level in.
