CALL DrawMenu
END
SUB DrawMenu
PRINT "1) Add  2) List  3) Quit"
END SUB
