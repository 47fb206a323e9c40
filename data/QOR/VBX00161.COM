 QORBASIC Help - Coding Hint 11: Use TYPE for Records                  vbx00161 

 Fields that belong together belong in a record:

     TYPE Customer
        id AS INTEGER
        nam AS STRING * 30
        balance AS DOUBLE
     END TYPE
     DIM list(1 TO 500) AS Customer

 One array of records replaces three arrays kept in step by hand, a record
 can be passed to a SUB as one parameter, and fixed-length records can be
 read and written with GET and PUT. The formatter indents the fields like
 a block and writes a blank line after END TYPE.
