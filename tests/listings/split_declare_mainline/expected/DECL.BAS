'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : DECL.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /D `0 }-------------~
  DECLARE SUB LongProcedureName (FirstArgument AS INTEGER, SecondArgument  _
    AS STRING, ThirdArgument AS LONG)
SUB LongProcedureName (A AS INTEGER, B AS STRING, C AS LONG)
  PRINT A
  END SUB

