 QORBASIC Help - Classic Examples (3 of 3): a SUB with a FOR Loop      qor00122 

 A SUB that shuffles an array, Classic, 3 columns:


  SUB Shuffle (deck() AS INTEGER)
     FOR i = 52 TO 2 STEP -1
        j = INT(RND * i) + 1
        SWAP deck(i), deck(j)
     NEXT i
     END SUB

 NEXT lines up with its FOR. The SUB header stands at the left margin and
 END SUB with the procedure's body.
