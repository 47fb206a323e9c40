DECLARE SUB LongProcedureName (FirstArgument AS INTEGER, SecondArgument AS STRING, ThirdArgument AS LONG)
SUB LongProcedureName (A AS INTEGER, B AS STRING, C AS LONG)
PRINT A
END SUB
