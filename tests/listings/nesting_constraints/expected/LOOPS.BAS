'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : LOOPS.BAS                                                ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 3 /D `0 }-------------~
'<>:Warning: Possible FOR/NEXT constraint error.~
'<>:Place /NEXT on separate line to remove warning.~
   FOR I = 1 TO 3: PRINT I: NEXT I: PRINT "done"
      NEXT
   DO '{1}
      READ Kind

      SELECT CASE Kind '[1]
'<>:Warning: Possible CASE/EXIT DO constraint error.~
'<>:Place /EXIT DO on separate line to remove warning.~

         CASE 0: EXIT DO '{1}

         CASE ELSE '[1]
            PRINT Kind

         END SELECT '[1]
      LOOP '{1}
'<>:Warning: Possible FOR/NEXT constraint error.~
'<>:Place /NEXT on separate line to remove warning.~
   FOR J = 1 TO 2: NEXT J
      DATA 1, 2, 0
