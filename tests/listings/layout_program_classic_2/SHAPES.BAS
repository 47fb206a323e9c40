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
   IF i = 1 THEN
      PRINT "one"
   ELSEIF i = 2 THEN
      PRINT "two"
   ELSE
      IF s.side > 0 THEN
         PRINT "positive"
      ELSE
         PRINT "not positive"
      END IF
   END IF
NEXT i
CALL DrawBox(3)
PRINT Area!(2.5)
END

SUB DrawBox (size AS INTEGER)
' Draws a box of the given size
SELECT CASE size
CASE 1
  PRINT "*"
CASE 2, 3
  DO WHILE size > 0
    PRINT STRING$(size, "*")
    size = size - 1
  LOOP
CASE ELSE
  PRINT "too big"
END SELECT
END SUB

SUB Tally
	WHILE k < 10
	k = k + 1 ' count up
	WEND
END SUB

FUNCTION Area! (r AS SINGLE)
   Area! = 3.14159 * r * r
END FUNCTION
