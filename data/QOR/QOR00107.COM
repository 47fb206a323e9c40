 QORBASIC Help - Varnholt Examples (8 of 10): a Subroutine with GOSUB  qor00107 

 A GOSUB routine at the end of the main module, Varnholt (H), 3 columns:

     FOR page = 1 TO 3
        GOSUB PrintHeading
        PRINT "Page"; page
        NEXT page
     END

  '-----------~
  PrintHeading:
     PRINT STRING$(40, "=")
     RETURN

 The END before the label keeps the program from running into the routine;
 the label's border shows where the routine begins.
