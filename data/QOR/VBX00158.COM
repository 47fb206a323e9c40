 QORBASIC Help - Coding Hint 8: Declare What You Use                   vbx00158 

 Begin the main module with the declarations:

     DEFINT A-Z
     DECLARE SUB ShowMenu ()
     CONST MaxItems = 100
     DIM SHARED items(1 TO MaxItems) AS STRING

 DEFINT makes integer the type of every untyped name, which is faster and
 catches mistakes; CONST gives numbers a name; DIM SHARED makes the
 arrays the procedures share visible at a glance. The formatter prefers a
 page break before a DECLARE, CONST or DIM, so the declarations of a
 printed listing stay together.
