'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : ODD.BAS                                                  ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~
'<>:~~~~ÿNesting Error Found on PAGE 1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
'<>:ÿNesting Error Found on PAGE 1                                     ~
'<>:ÿExpected  statement.                                              ~
'<>:ÿFound the following statement:                                    ~
'<>:ÿLOOP                                                              ~
'<>:ÿStack:                                                            ~
'<>:ÿ                                                                  ~
'<>:~~~~ÿFurther Nesting Analysis Terminated ~~~~~~~~~~~~~~~~~~~~~~~~~~~
  LOOP
PRINT "after an unbalanced LOOP"
END IF
WEND

'-----------------------------~
' Note: Line was a single colon
100
0
99999 PRINT "beyond sixteen bits"
123456789 GOTO 99999
  PRINT "unclosed literal   ' not a comment
  PRINT "unclosed" "    ' but this is
  PRINT	A;	B    ' tabs inside code
  n\x82me\xA0 = "caf\xE9"   ' \xE9t\xE9

SUB Lost
'<>:~~~~ÿNesting Error Found on PAGE 1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
'<>:ÿNesting Error Found on PAGE 1                                     ~
'<>:ÿExpected  statement.                                              ~
'<>:ÿFound the following statement:                                    ~
'<>:ÿEND IF                                                            ~
'<>:ÿStack:                                                            ~
'<>:ÿ                                                                  ~
'<>:~~~~ÿFurther Nesting Analysis Terminated ~~~~~~~~~~~~~~~~~~~~~~~~~~~
  END IF
END SUB

NEXT
10
