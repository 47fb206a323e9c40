SUB Shuffle (deck() AS INTEGER)
FOR i = 52 TO 2 STEP -1
j = INT(RND * i) + 1
SWAP deck(i), deck(j)
NEXT i
END SUB
