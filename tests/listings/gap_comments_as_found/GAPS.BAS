SUB First
    PRINT 1
END SUB
    ' indented by four blanks
' flush left
	  ' a tab goes, the two blanks after it stay
  '\ a drop marker acts where it stands
  '\ and here it ends
SUB Second
  PRINT 2
END SUB
