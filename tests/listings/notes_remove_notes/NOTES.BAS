SUB A
  PRINT 1
  END SUB

SUB B
  '*NOTE: These comments where found after the last and before this procedure.
  ' about B
  '*NOTE: These NOTE comments can be removed with * (asterisk) option.
  '*NOTE: Terminal colon removed from the next statement.
  CLOSE
  END SUB
