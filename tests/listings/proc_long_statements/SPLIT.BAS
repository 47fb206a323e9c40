DECLARE SUB Report (title AS STRING, first AS INTEGER, last AS INTEGER, total AS DOUBLE)
DIM SHARED names(100) AS STRING, ages(100) AS INTEGER, heights(100) AS SINGLE, weights(100) AS SINGLE
CALL Report("Weekly report for the team, all departments", 1, 100, 0)
END

SUB Report (title AS STRING, first AS INTEGER, last AS INTEGER, total AS DOUBLE) STATIC
FOR i = first TO last
SELECT CASE ages(i)
CASE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21
CALL Show(names(i), ages(i), heights(i), weights(i), total)   ' the young ones, all of them
CASE ELSE
total = total + weights(i)
END SELECT
NEXT i
DO WHILE first > last OR first < 1 OR last > 100 OR total < 0 OR total > 99999 OR i > 1
first = first - 1
LOOP
END SUB
