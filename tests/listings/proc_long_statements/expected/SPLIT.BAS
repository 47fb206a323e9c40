'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : SPLIT.BAS                                                ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /D `0 }-------------~
  DECLARE SUB Report (title AS STRING, first AS INTEGER, last AS INTEGER, _
    total AS DOUBLE)
  DIM SHARED names(100) AS STRING, ages(100) AS INTEGER, heights(100)  _
    AS SINGLE, weights(100) AS SINGLE
  CALL Report("Weekly report for the team, all departments", 1, 100, 0)
  END
SUB Report (title AS STRING, first AS INTEGER, last AS INTEGER, total  _
    AS DOUBLE) STATIC
  FOR i = first TO last

    SELECT CASE ages(i) '[1]

      CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, _
  19, 20, 21
        CALL Show(names(i), ages(i), heights(i), weights(i), _
          total)  ' the young ones, all of them

      CASE ELSE '[1]
        total = total + weights(i)

      END SELECT '[1]
    NEXT i
  DO WHILE first > last OR first < 1 OR last > 100 OR total < 0  _
      OR total > 99999 OR i > 1
    first = first - 1
    LOOP '{1}
  END SUB

