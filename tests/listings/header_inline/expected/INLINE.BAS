' QORBASIC INLINE.BAS 2 /ID `0 ----------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : INLINE.BAS                                               ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /ID `0 }------------~
  IF A THEN '(1)
    PRINT A
    END IF '(1)
