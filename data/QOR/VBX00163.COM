 QORBASIC Help - Coding Hint 13: Keep Procedures Short                 vbx00163 

 A procedure that fits on one printed page can be read at a glance. When
 a procedure grows past a page, move each of its steps into a SUB of its
 own with a name that says what it does:

     SUB PrintInvoice
        CALL PrintHeading
        CALL PrintItems
        CALL PrintTotals
     END SUB

 Deep nesting is a sign too: a block four levels in is usually a procedure
 waiting to be written. The page headers of a paginated listing name the
 procedure of each page, which shows at once where the long ones are.
