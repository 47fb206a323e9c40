'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : GAPS.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~
  DECLARE SUB First ()
  DECLARE SUB Second ()
  CALL First
  CALL Second
  END
SUB First
  PRINT "first"
  END SUB

DEFINT A-Z
SUB Second
'*NOTE: These comments where found after the last and before this procedure.
' Second prints its name.
'   It is called last.
'*NOTE: These NOTE comments can be removed with * (asterisk) option.
  PRINT "second"
  END SUB

'$INCLUDE: 'none.bi'
' The listing ends here.
