'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : DROP.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 3 /D `0 }-------------~

SUB Deep
   IF A THEN '(1)
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' the deep part~
'-------------------- Re-formating again will remove these border lines ~
      IF B THEN '(2)
'-------------------- Following comment was initially on prior statement~
' the deep part
'-------------------- Re-formating again will remove these border lines ~
    '\ the region is measured from the IF, not from the notes
    PRINT "dropped"
         '\ end of the region
         PRINT "back"
         END IF '(2)
      END IF '(1)
   END SUB

