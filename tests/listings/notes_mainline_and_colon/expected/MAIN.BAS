'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : MAIN.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 3 /Z `0 }-------------~
   ' The main module ends with a comment, so the notes at the first
   ' procedure say where it is taken to end.
'----------------------------------------------------------------------~
'Questionable line follows (due to terminal colon)~
'X = 1: Y = 2:~
'-------------------- Re-formating again will remove these border lines ~

'-----------~
X = 1: Y = 2:

'----~
Start:
   PRINT X; Y
   ' The procedures follow.

'*NOTE: The end of the mainline module is assumed before the next statement.~
'*NOTE: Comments prior to this procedure may belong to this procedure.~
SUB Draw
   PRINT "draw"
   END SUB

