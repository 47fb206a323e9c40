 QORBASIC Help - Constraints (3 of 4): EXIT DO Inside a CASE           vbx00078 

 With Document/D an EXIT DO carries the label of its loop. A CASE clause
 that holds an EXIT DO after a colon is a CASE for the nesting check and a
 loop exit for the labels at once, so the program warns:

    DO '{1}
      INPUT k

      SELECT CASE k '[1]
  '<>:Warning: Possible CASE/EXIT DO constraint error.~
  '<>:Place /EXIT DO on separate line to remove warning.~

        CASE 0: EXIT DO '{1}

        CASE ELSE '[1]
          PRINT k

        END SELECT '[1]
      LOOP '{1}

 Put the EXIT DO on its own line under the CASE to remove the warning; the
 program then labels it with the number of its loop, '{1}.
