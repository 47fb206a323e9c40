' Shared declarations
CONST Rows = 3
DECLARE SUB ShowTotal (Amount AS SINGLE)
COMMON SHARED Title$
