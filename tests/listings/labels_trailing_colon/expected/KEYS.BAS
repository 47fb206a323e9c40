'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : KEYS.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~

SUB Keys (K AS STRING)

  SELECT CASE K ' keys:

    CASE CHR$(27) ' Esc pressed:
      X = 1 ' see:

    CASE ELSE
      IF K = "" THEN GOTO Done  ' nothing:

    END SELECT
  Done: ' exit
  PRINT X

'-----~
Finish:
    PRINT K
    END SUB

