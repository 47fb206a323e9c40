DECLARE SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)
DECLARE FUNCTION Area& (BYVAL wide AS INTEGER, BYVAL high AS INTEGER, BYVAL border AS INTEGER)
' Frames of every size
CALL DrawFrame(1, 1, 80, 25, "Main")
END

SUB DrawFrame (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, title AS STRING)
LOCATE row, col
CALL Corner(row, col, wide, high, row + col + wide + high + row + col + wide + high + 1234567)
END SUB

FUNCTION Area& (BYVAL wide AS INTEGER, BYVAL high AS INTEGER, BYVAL border AS INTEGER)
Area& = (wide - border) * (high - border)
END FUNCTION

SUB Corner (row AS INTEGER, col AS INTEGER, wide AS INTEGER, high AS INTEGER, _
    extra AS LONG)
PRINT row; col; wide; high; extra
END SUB
