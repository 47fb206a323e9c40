'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : TALLY.BAS                                                ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /Z `0 }-------------~
  DECLARE SUB Report (Total!)
  DIM Scores(1 TO 10)
  Total = 0
  FOR I = 1 TO 10
    READ Scores(I)
    IF Scores(I) > 0 THEN
      Total = Total + Scores(I)
      ELSE
      PRINT "Skipped"; I
'<>:~~~~ÿNesting Error Found on PAGE 1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
'<>:ÿNesting Error Found on PAGE 1                                     ~
'<>:ÿExpected END IF, ELSEIF or ELSE statement.                        ~
'<>:ÿFound the following statement:                                    ~
'<>:ÿNEXT I                                                            ~
'<>:ÿStack:007010                                                      ~
'<>:ÿ                                                                  ~
'<>:~~~~ÿFurther Nesting Analysis Terminated ~~~~~~~~~~~~~~~~~~~~~~~~~~~
      NEXT I
    DO WHILE Total > 100
      Total = Total - 100
      LOOP

    SELECT CASE Total

      CASE IS < 10
        PRINT "Low"

      CASE ELSE
        PRINT "High"

      END SELECT
    END IF
  CALL Report(Total)
  END
  DATA 1, 2, 3, -4, 5, 6, 7, 8, 9, 10

SUB Report (Total!)
  IF Total = 0 THEN
    PRINT "Nothing"
    ELSEIF Total < 50 THEN
    PRINT "Some"
    END IF
  WHILE Total > 0
    Total = Total - 1
'<>:~~~~ÿNesting Error Found on PAGE 1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
'<>:ÿNesting Error Found on PAGE 1                                     ~
'<>:ÿExpected WEND statement.                                          ~
'<>:ÿFound the following statement:                                    ~
'<>:ÿLOOP                                                              ~
'<>:ÿStack:007018                                                      ~
'<>:ÿ                                                                  ~
'<>:~~~~ÿFurther Nesting Analysis Terminated ~~~~~~~~~~~~~~~~~~~~~~~~~~~
    LOOP
  END SUB

