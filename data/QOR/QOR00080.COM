 QORBASIC Help - The Tenvik Style                                      qor00080 

 Tenvik/P is the usual indentation style. Each level of nesting moves the
 statements inside a block right by the Indentation Columns; the closing
 and middle keywords (ELSE, END IF, LOOP, NEXT, WEND, END SELECT) stand with
 the statements they close, so the opening line stands out alone at the
 left of its block. With 3 columns:

     INPUT "Amount"; amount
     IF amount > 100 THEN
        PRINT "Large order"
        ELSE
        PRINT "Small order"
        END IF
     DO
        amount = amount - 10
        LOOP UNTIL amount < 0

 The main module's code stands one level in until the first SUB or
 FUNCTION; procedure headers stand at the left margin.
