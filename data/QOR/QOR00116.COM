 QORBASIC Help - Tenvik Examples (7 of 10): a SUB and its Main Module  qor00116 

 A main module that calls a SUB, Tenvik, 3 columns:

     DECLARE SUB Centre (row%, text$)
     CLS
     CALL Centre(12, "Welcome")
     END
  SUB Centre (row%, text$)
     LOCATE row%, (80 - LEN(text$)) \ 2
     PRINT text$
     END SUB

 The SUB header is written at the left margin; its statements and END SUB
 stand one level in. The main module's code before it stands one level in
 as well.
