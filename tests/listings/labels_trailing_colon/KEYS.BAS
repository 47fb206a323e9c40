SUB Keys (K AS STRING)
SELECT CASE K ' keys:
CASE CHR$(27) ' Esc pressed:
X = 1 ' see:
CASE ELSE
IF K = "" THEN GOTO Done ' nothing:
END SELECT
Done: ' exit
PRINT X
Finish:
PRINT K
END SUB
