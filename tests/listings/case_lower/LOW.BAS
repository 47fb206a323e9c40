PRINT "HELLO, World" ; X
IF Count% > 0 THEN
Total = Total + Count%  ' Add It Up
END IF
REM A Remark In Capitals
' A Comment Line Stays As It Is
PRINT "UNCLOSED LITERAL
DONE
