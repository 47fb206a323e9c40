'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : MOVED.BAS                                                ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /D `0 }-------------~
  ' Trailing comments on block statements move below them under /D.
  DIM Total AS INTEGER
  INPUT "Count"; N
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' only for a real count~
'-------------------- Re-formating again will remove these border lines ~
  IF N > 0 THEN '(1)
'-------------------- Following comment was initially on prior statement~
' only for a real count
'-------------------- Re-formating again will remove these border lines ~
    FOR I = 1 TO N
      Total = Total + I
      NEXT I
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' nothing to add~
'-------------------- Re-formating again will remove these border lines ~
    ELSE '(1)
'-------------------- Following comment was initially on prior statement~
' nothing to add
'-------------------- Re-formating again will remove these border lines ~
    PRINT "none"
    END IF '(1)
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' read until done~
'-------------------- Re-formating again will remove these border lines ~
  DO '{1}
'-------------------- Following comment was initially on prior statement~
' read until done
'-------------------- Re-formating again will remove these border lines ~
    INPUT A$
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' empty line ends it~
'-------------------- Re-formating again will remove these border lines ~
    IF A$ = "" THEN EXIT DO '{1}
'-------------------- Following comment was initially on prior statement~
' empty line ends it
'-------------------- Re-formating again will remove these border lines ~
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' by the first letter~
'-------------------- Re-formating again will remove these border lines ~

    SELECT CASE A$ '[1]
'-------------------- Following comment was initially on prior statement~
' by the first letter
'-------------------- Re-formating again will remove these border lines ~
'<>:Warning: Possible CASE/EXIT DO constraint error.~
'<>:Place /EXIT DO on separate line to remove warning.~

      CASE "Q": EXIT DO   ' quit
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' help~
'-------------------- Re-formating again will remove these border lines ~

      CASE "H" '[1]
'-------------------- Following comment was initially on prior statement~
' help
'-------------------- Re-formating again will remove these border lines ~
        PRINT "help"

      END SELECT '[1]
    LOOP '{1}
'----------------------------------------------------------------------~
'Note: The comment on the next stmt was written following it.~
' count down~
'-------------------- Re-formating again will remove these border lines ~
  WHILE N > 0 '<1>
'-------------------- Following comment was initially on prior statement~
' count down
'-------------------- Re-formating again will remove these border lines ~
    N = N - 1
    WEND '<1>
  DO    ' approx~
    LOOP UNTIL 1 '{2}
  PRINT "it's"; Total   ' the sum
  CALL Report(Total)
  END
SUB Report (T)  ' shows the total
  IF T THEN PRINT T ' one line
  END SUB ' done

