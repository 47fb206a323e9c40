'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : FRAMES.BAS                                               ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~
  DECLARE SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)
  DECLARE FUNCTION Area& (BYVAL wide AS INTEGER, BYVAL high AS INTEGER, BYVAL border AS INTEGER)
  ' Frames of every size
  CALL DrawFrame(1, 1, 80, 25, "Main")
  END
SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high  _
    AS INTEGER, title AS STRING)
  LOCATE row, col
  CALL Corner(row, col, wide, high, row + col + wide + high + row + col + wide + high + 1234567)
  END SUB

FUNCTION Area& (BYVAL wide AS INTEGER, BYVAL high AS INTEGER, BYVAL border  _
    AS INTEGER)
  Area& = (wide - border) * (high - border)
  END FUNCTION

SUB Corner (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, _
    extra AS LONG)
  PRINT row; col; wide; high; extra
  END SUB

