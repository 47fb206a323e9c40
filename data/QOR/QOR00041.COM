 QORBASIC Help - Pagenation (1 of 4)                                   qor00041 

 A listing meant for the printer can be divided into pages. The Pagenation
 group chooses the length of the printer page; None/Z writes no pages.

 At each break the program writes a line holding a form feed (the printer's
 "new page" character, shown as its sign) and a page header. The first
 procedure of a run begins a new page; the last page ends with a trailer.
 Breaks come by counting lines, before a block or procedure where possible.
 A small program with 66 lpp/6:
    CALL DrawMenu
    END

  '* QORBASIC Page Break ~
  '(Automatic) PAGE 2 {main PAGES.BAS}~

  SUB DrawMenu
    PRINT "1) Add  2) List  3) Quit"
    END SUB


  '(Last Page)~
  '* QORBASIC Page Break ~
