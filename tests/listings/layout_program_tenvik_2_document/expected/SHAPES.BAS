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
'-----------{ Last Indentation and Options Specified - 2 /ZD `0 }------------~
  DECLARE SUB DrawBox (size AS INTEGER)
  DECLARE SUB Tally ()
  DECLARE FUNCTION Area! (r AS SINGLE)
  TYPE Shape
    kind AS INTEGER
    side AS SINGLE
    END TYPE

  ' Main program
  DIM s AS Shape
  FOR i = 1 TO 3
    IF i = 1 THEN '(1)
      PRINT "one"
      ELSEIF i = 2 THEN '(1)
      PRINT "two"
      ELSE '(1)
      IF s.side > 0 THEN '(2)
        PRINT "positive"
        ELSE '(2)
        PRINT "not positive"
        END IF '(2)
      END IF '(1)
    NEXT i
  CALL DrawBox(3)
  PRINT Area!(2.5)
  END
SUB DrawBox (size AS INTEGER)
  ' Draws a box of the given size

  SELECT CASE size '[1]

    CASE 1 '[1]
      PRINT "*"

    CASE 2, 3 '[1]
      DO WHILE size > 0 '{1}
        PRINT STRING$(size, "*")
        size = size - 1
        LOOP '{1}

    CASE ELSE '[1]
      PRINT "too big"

    END SELECT '[1]
  END SUB

SUB Tally
  WHILE k < 10 '<1>
    k = k + 1   ' count up
    WEND '<1>
  END SUB

FUNCTION Area! (r AS SINGLE)
  Area! = 3.14159 * r * r
  END FUNCTION

