DECLARE SUB Centre (row%, text$)
CLS
CALL Centre(12, "Welcome")
END
SUB Centre (row%, text$)
LOCATE row%, (80 - LEN(text$)) \ 2
PRINT text$
END SUB
