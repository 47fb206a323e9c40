'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : SHAPES.BAS                                               ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 3 /D `0 }-------------~
   ' Draws a few shapes
   SCREEN 1
   FOR I = 1 TO 4
      CIRCLE (160, 100), I * 10
      NEXT I
