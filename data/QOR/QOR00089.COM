 QORBASIC Help - The Indentation Styles                                qor00089 

 The Indent Style group chooses how block statements are laid out:

   Tenvik/P     block bodies indented, closing keywords with the body
   Classic/S    block bodies indented, closing keywords with the opener
   Varnholt/H   recorded as H; laid out as Tenvik
   Brief/B      recorded as B; laid out as Tenvik
   AsFound/F    keeps the indentation each line already has

 Tenvik and Classic, each with 3 columns; questions then offer examples:
     INPUT "Name"; n$
     IF n$ = "" THEN
        PRINT "No name given"
        ELSE
        PRINT "Hello, "; n$
        END IF
     INPUT "Score"; score
     IF score >= 50 THEN
        PRINT "Passed"
     ELSE
        PRINT "Try again"
     END IF
