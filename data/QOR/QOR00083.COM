 QORBASIC Help - The Brief Style                                       qor00083 

 Brief/B is recorded with the options as the letter B. Its layout is, in
 this version, the Tenvik layout. A small program, laid out with B and 3
 columns:

     INPUT "Name"; n$
     IF n$ = "" THEN
        PRINT "No name given"
        ELSE
        PRINT "Hello, "; n$
        END IF

 On the form the Brief button cannot be clicked; it is chosen by an option
 string holding B, through the DefaUlt, Inline or DosOp command. For a
 compact listing add Minimize/M, which leaves out the blank and border
 lines the program adds.
