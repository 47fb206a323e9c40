' QORBASIC OLD.BAS 2 /I `1 -------------------------------------------------~
'                                                                            ~
IF A THEN
  PRINT A
END IF
