 QORBASIC Help - Documentation (7 of 10): Comments Between Procedures  qor00059 

 Comments standing after one procedure's END SUB or END FUNCTION and
 before the next SUB or FUNCTION belong to no procedure. The BASIC editors
 keep each procedure apart, so such comments would be lost there. The
 program moves them into the procedure that follows, between two notes:

    CALL Report
    END
  SUB Report
    PRINT "Report"
    END SUB

  FUNCTION Sum# (a#())
  '*NOTE: These comments where found after the last and before this procedure.
  ' Sums the list: the first element is the count
  '*NOTE: These NOTE comments can be removed with * (asterisk) option.
    Sum# = 0
    END FUNCTION

 The two *NOTE lines stay in the listing (they do not end with "~"). The
 "*" option of Other Options removes them on a later run, leaving the
 comment inside its procedure.
