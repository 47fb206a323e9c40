'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : DEMO.BAS                                                 ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~
  DECLARE SUB ShowTable (Rows%)
  DECLARE FUNCTION Square% (N%)
  ' Demonstration listing for the formatter: blocks of every kind.
  TYPE Point
    X AS INTEGER
    Y AS INTEGER
    END TYPE

  DIM P AS Point
  CLS
  INPUT "How many rows"; Count%
  IF Count% < 1 THEN
    PRINT "Nothing to show."
    ELSEIF Count% > 20 THEN
    PRINT "Too many rows, showing 20."
    Count% = 20
    ELSE
    PRINT "Showing"; Count%; "rows."
    END IF

  SELECT CASE Count%

    CASE 1
      PRINT "Just one."

    CASE 2 TO 9
      PRINT "A few."

    CASE ELSE
      PRINT "Many."

    END SELECT
  DO WHILE Count% > 0
    CALL ShowTable(Count%)
    Count% = Count% - 1
    LOOP

'---~
Done:
  END
SUB ShowTable (Rows%)
  FOR I% = 1 TO Rows%
    WHILE I% > 100
      I% = I% - 100
      WEND
    PRINT I%, Square%(I%)   ' the square of the row number
    NEXT I%
  END SUB

FUNCTION Square% (N%)
  Square% = N% * N%
  END FUNCTION

