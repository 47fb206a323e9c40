SELECT CASE choice$
CASE "A", "a"
CALL AddRecord
CASE "L", "l"
CALL ListRecords
CASE ELSE
BEEP
END SELECT
