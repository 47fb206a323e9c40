'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : LOW.BAS                                                  ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 2 /L `0 }-------------~
  print "HELLO, World" ; x
  if count% > 0 then
    total = total + count%  ' add it up
    end if
  rem a remark in capitals
  ' A Comment Line Stays As It Is
'<><>Possible literal conversation error. Cannot find end of a literal found.~
  print "UNCLOSED LITERAL
  done
