 QORBASIC Help - Varnholt Examples (9 of 10): a Record Type            qor00108 

 A TYPE ... END TYPE record and an array of it, Varnholt (H), 3 columns:

     TYPE Part
        number AS LONG
        price AS SINGLE
        END TYPE

     DIM stock(1 TO 100) AS Part
     FOR i = 1 TO 100
        stock(i).price = 0
        NEXT i

 The fields are indented like a block; a blank line follows END TYPE. TYPE
 blocks get no label under /D and are not part of the nesting check.
