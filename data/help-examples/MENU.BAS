PRINT "1) Add  2) List  3) Quit"
