DECLARE SUB Report (Total!)
DIM Scores(1 TO 10)
Total = 0
FOR I = 1 TO 10
  READ Scores(I)
  IF Scores(I) > 0 THEN
    Total = Total + Scores(I)
  ELSE
    PRINT "Skipped"; I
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
  LOOP
END SUB
