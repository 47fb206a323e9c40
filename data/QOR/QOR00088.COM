 QORBASIC Help - Indentation Columns                                   qor00088 

 Indentation Columns is the number of blanks each level of nesting moves a
 statement to the right: one digit from 0 to 4. Typing it moves the focus to
 Format; any other key gives 1, with two beeps.

   0   no block indentation: every statement at the left margin (the
       command line asks first: "Do you wish to remove all indentaion?")
   1   the form's usual value, for deeply nested programs
   2   a common choice for QuickBasic and Visual Basic programs
   3   roomy, for programs with few levels
   4   the widest

 Trailing comments are put on a grid of four columns whatever the value, so
 they line up. Line numbers take a field of six characters and stay at the
 left margin.
