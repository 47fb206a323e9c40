 QORBASIC Help - The Varnholt Style                                    qor00082 

 Varnholt/H is recorded with the options as the letter H. Its layout is,
 in this version, the Tenvik layout: block bodies move right by the
 Indentation Columns, closing keywords stand with the body. The program of
 the Tenvik page, laid out with H and 3 columns:

     INPUT "Amount"; amount
     IF amount > 100 THEN
        PRINT "Large order"
        ELSE
        PRINT "Small order"
        END IF
     DO
        amount = amount - 10
        LOOP UNTIL amount < 0

 On the form the Varnholt button cannot be clicked; it is chosen by an
 option string holding H, through the DefaUlt, Inline or DosOp command.
 The pages that follow show more programs laid out with H.
