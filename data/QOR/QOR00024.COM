 QORBASIC Help - Inline/I                                              qor00024 

 With Inline checked the listing records its own request in its first line,
 in place of the top border of the listing header. QORBASIC MENU.BAS 2 /ID
 gives:

  ' QORBASIC MENU.BAS 2 /ID `0 ------------------------------------------------~
  '                                                                            ~
  ' QORBASIC - BASIC Listing Formatterý Utility                                ~
  '            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
  '                                                                            ~
  '   Filename      : MENU.BAS                                                 ~
  '                                                                            ~
  '   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
  '   (This Date is NOT the Date of the Listing, But the Formating)            ~
  '                                                                            ~
  '-----------{ Last Indentation and Options Specified - 2 /ID `0 }------------~
    PRINT "1) Add  2) List  3) Quit"

 The line holds the file, the indentation, the options and the language
 ("`0": none chosen), so that the next run can take them from the file
 itself: QORBASIC MENU.BAS /I on the command line, or the Inline command on
 the form. Like every line ending in "~" it is dropped and written anew.
