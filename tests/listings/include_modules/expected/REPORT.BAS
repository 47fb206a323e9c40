DEFINT A-Z
'$INCLUDE: 'COMMON.BI'
'$INCLUDE: 'paged.bi' ' printed once before
'$INCLUDE: 'MISSING.BI'
FOR I = 1 TO Rows
PRINT Title$; I
NEXT I
END
