 QORBASIC Help - More Other Options (11 of 13): Metacommands           vbx00037 

 Comments that begin with '$ are metacommands of the compiler: '$INCLUDE:,
 '$DYNAMIC, '$STATIC and others. They are written at the left margin,
 where the compiler and the reader expect them, whatever their nesting.

 A REM metacommand (REM $INCLUDE: 'X.BI') is an ordinary REM statement for
 the program and is indented like any statement. Write the '$ form to have
 it at the margin, and to have the "$" option list its module.
