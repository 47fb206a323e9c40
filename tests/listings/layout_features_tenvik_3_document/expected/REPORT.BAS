'----------------------------------------------------------------------------~
'                                                                            ~
' QORBASIC - BASIC Listing Formatterý Utility                                ~
'            Version 1.78  6-28-1993  (the QORBASIC developers)              ~
'                                                                            ~
'   Filename      : REPORT.BAS                                               ~
'                                                                            ~
'   Fomatting Date: 12-22-2026    Time: 12:00:00                             ~
'   (This Date is NOT the Date of the Listing, But the Formating)            ~
'                                                                            ~
'-----------{ Last Indentation and Options Specified - 3 /ZD `0 }------------~
'$INCLUDE: 'qb.bi'

'*- Inventory Report ------------------*
'*- Reads the stock file               *
'*- and prints one line per item       *
'*- -----------------------------------*
   DEFINT A-Z
   ' trailing comments: 1, 2, 3 and 4 blanks to the grid
   A = 12   ' eight
   AB = 12  ' nine
   A = 1    ' seven
   ABC = 12 ' ten
10    PRINT "numbered"
20    IF X THEN '(1)
30    PRINT "inside"    ' numbered comment
40    END IF '(1)

'----~
Start:
   PRINT "after a label"
   IF A THEN '(2)
'*NOTE: Terminal colon removed from the next statement.
      CLOSE
      END IF '(2)
'----------------------------------------------------------------------~
'Questionable line follows (due to terminal colon)~
'X = 1: Y = 2:~
'-------------------- Re-formating again will remove these border lines ~

'-----------~
X = 1: Y = 2:
   CALL Report("first", _
     "second", _
     "third")
   PRINT "It's here"    ' quote inside the literal
   X = 1    REM a remark after code
   REM a remark line
'-- section heading

   '= ruled comment
   '- dashed comment
   GOTO Done

'---~
Done:
   END
SUB Report (a$, b$, c$)
   ' comment in a later procedure
   IF a$ = "" THEN '(3)

'----~
Again:
         PRINT b$
         END IF '(3)
   END SUB

