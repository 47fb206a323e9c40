 QORBASIC Help - Coding Hint 4: Leave Loops by the Front Door          vbx00154 

 EXIT DO and EXIT FOR leave a loop at once, at the statement after its
 LOOP or NEXT. Use them for the unusual way out, such as an error or an
 end marker in the data, and keep the usual end in the loop's condition.

 Put EXIT DO on a line of its own, or after THEN in a one-line IF:

     IF a$ = "END" THEN EXIT DO

 not behind a CASE and a colon, where the formatter warns about it. A GOTO
 out of a block works, but no reader and no formatter can see where it
 goes.
