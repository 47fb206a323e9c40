'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : REPORT.BAS                                               ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /D6 `0 }------------~
  ' Pages of a report: automatic, continued, requested and permanent breaks.
  DECLARE SUB Heading (Title$)
  DECLARE FUNCTION Total% (Count%)
  DIM Amounts(40) AS INTEGER
  Amounts(1) = 7
  Amounts(2) = 14
  Amounts(3) = 21
  Amounts(4) = 5
  Amounts(5) = 12
  Amounts(6) = 19
  Amounts(7) = 3
  Amounts(8) = 10
  Amounts(9) = 17
  Amounts(10) = 1
  Amounts(11) = 8
  Amounts(12) = 15
  Amounts(13) = 22
  Amounts(14) = 6
  Amounts(15) = 13
  Amounts(16) = 20
  Amounts(17) = 4
  Amounts(18) = 11
  Amounts(19) = 18
  Amounts(20) = 2
  Amounts(21) = 9
  Amounts(22) = 16
  Amounts(23) = 0
  Amounts(24) = 7
  Amounts(25) = 14
  Amounts(26) = 21
  Amounts(27) = 5
  Amounts(28) = 12
  Amounts(29) = 19
  Amounts(30) = 3
  DO WHILE Count% < 40 '{1}
    Count% = Count% + 1
    LOOP '{1}
  PRINT "Line 1 of the summary"; Amounts(2)
  PRINT "Line 2 of the summary"; Amounts(3)
  PRINT "Line 3 of the summary"; Amounts(4)
  PRINT "Line 4 of the summary"; Amounts(5)
  PRINT "Line 5 of the summary"; Amounts(6)

'+ QORBASIC Page Break ~
'(Continued) PAGE 1.1 {main REPORT.BAS}~

  PRINT "Line 6 of the summary"; Amounts(7)
  PRINT "Line 7 of the summary"; Amounts(8)
  PRINT "Line 8 of the summary"; Amounts(9)
  PRINT "Line 9 of the summary"; Amounts(10)
  PRINT "Line 10 of the summary"; Amounts(11)
  PRINT "Line 11 of the summary"; Amounts(12)
  PRINT "Line 12 of the summary"; Amounts(13)
  PRINT "Line 13 of the summary"; Amounts(14)
  PRINT "Line 14 of the summary"; Amounts(15)
  PRINT "Line 15 of the summary"; Amounts(16)
  PRINT "Line 16 of the summary"; Amounts(17)
  PRINT "Line 17 of the summary"; Amounts(18)
  PRINT "Line 18 of the summary"; Amounts(19)
  PRINT "Line 19 of the summary"; Amounts(20)
  PRINT "Line 20 of the summary"; Amounts(21)
  PRINT "Line 21 of the summary"; Amounts(22)
  PRINT "Line 22 of the summary"; Amounts(23)
  PRINT "Line 23 of the summary"; Amounts(24)
  PRINT "Line 24 of the summary"; Amounts(25)
  PRINT "Line 25 of the summary"; Amounts(26)
  PRINT "Grand total", _
    Total%(40), _
    "units"

'* QORBASIC Page Break 
'(Requested) PAGE 2 {main REPORT.BAS}~

  CALL Heading("Details")

'# QORBASIC Page Break 
'(Permanent) PAGE 3 {main REPORT.BAS}~

  FOR I = 1 TO 30
    PRINT I, Amounts(I)
    NEXT I
  END

'* QORBASIC Page Break ~
'(Automatic) PAGE 4 {main REPORT.BAS}~

SUB Heading (Title$)
  CLS
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$
  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  PRINT "-"; Title$
  PRINT "--"; Title$
  PRINT "---"; Title$

'+ QORBASIC Page Break ~
'(Continued) PAGE 4.1 {SUB Heading}~

  PRINT "----"; Title$
  PRINT "-----"; Title$
  PRINT "------"; Title$
  PRINT "-------"; Title$
  END SUB

FUNCTION Total% (Count%)
  S% = 0
  FOR I = 1 TO Count%
    S% = S% + Amounts(I)
    NEXT I
  Total% = S%
  END FUNCTION


'(Last Page)~
'* QORBASIC Page Break ~
