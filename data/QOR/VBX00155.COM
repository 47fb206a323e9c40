 QORBASIC Help - Coding Hint 5: SUB and FUNCTION Instead of GOSUB      vbx00155 

 GOSUB routines share every variable of the program, so a change in one
 can break another. A SUB or FUNCTION has its own variables and gets its
 data through its parameters:

     DECLARE FUNCTION Tax# (amount#)
     PRINT Tax#(120)

     FUNCTION Tax# (amount#)
        Tax# = amount# * .08
     END FUNCTION

 The formatter puts each procedure at the left margin, names it in the
 page headers, and starts the nesting check afresh at each one, so a slip
 in one procedure is not reported in all the others.
