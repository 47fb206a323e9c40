 QORBASIC Help - Coding Hint 12: Handle Errors in One Place            vbx00162 

 ON ERROR GOTO sends every run-time error to one handler:

     ON ERROR GOTO FileTrouble
     OPEN "DATA.TXT" FOR INPUT AS #1
     ...
     END
     FileTrouble:
        PRINT "Error"; ERR
        RESUME NEXT

 Keep the handler short, at the end of the main module, after the END, and
 leave it with RESUME, RESUME NEXT or RESUME to a label. Test ERR to tell
 the errors apart: 53 file not found, 61 disk full, 71 disk not ready.
