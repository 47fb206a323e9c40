 QORBASIC Help - Documentation (1 of 10): the Listing Header           qor00053 

 The first listing of a run begins with a framed header of comments: the
 program, the file, the date and time of the formatting, and the indentation
 and options used, so that a printed listing can be formatted the same way
 again. For QORBASIC MENU.BAS 2 /DZ:

  '----------------------------------------------------------------------------~
  '                                                                            ~
  ' QORBASIC - BASIC Listing Formatterý Utility                                ~
  '            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
  '                                                                            ~
  '   Filename      : MENU.BAS                                                 ~
  '                                                                            ~
  '   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
  '   (This Date is NOT the Date of the Listing, But the Formating)            ~
  '                                                                            ~
  '-----------{ Last Indentation and Options Specified - 2 /DZ `0 }------------~
    PRINT "1) Add  2) List  3) Quit"

 The "{" option (Other Options) leaves the frame out: only the top border is
 written. With Inline/I the top line records the whole request instead.
