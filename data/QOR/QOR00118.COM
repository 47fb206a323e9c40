 QORBASIC Help - Tenvik Examples (9 of 10): TYPE ... END TYPE          qor00118 

 A record type and a variable of it, Tenvik, 3 columns:

     TYPE Customer
        id AS INTEGER
        nam AS STRING * 30
        balance AS DOUBLE
        END TYPE

     DIM c AS Customer
     c.id = 1

 The fields are indented one level; END TYPE stands with them, and a blank
 line follows it.
