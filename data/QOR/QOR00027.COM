 QORBASIC Help - Minimize/M and Maximize/X                             qor00027 

 Minimize/M leaves out every line the program would add for readability:

   - the blank lines before SELECT CASE, each CASE and END SELECT
   - the blank line after END SUB, END FUNCTION and END TYPE
   - the blank line and the '---~ border line above a line label
   - the blank lines around page breaks

 The statements keep their indentation; only the spacing goes. Use it for a
 compact listing, or when a screen listing should match the file line for
 line.

 Maximize/X is the opposite choice. It is recorded in the option string but
 does not yet change the layout ("Currently Not Functional"). Checking one of
 the two clears the other.
