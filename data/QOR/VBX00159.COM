 QORBASIC Help - Coding Hint 9: Comments That Stay With Their Code     vbx00159 

 Write a comment on its own line above the statements it explains, at
 their indentation; the formatter keeps it there. Keep trailing comments
 short: they are put on a four-column grid after the statement.

 Comments on block statements (IF, DO, SELECT, WHILE) are moved below the
 statement under /D, to make room for the label. Comments that describe a
 procedure belong inside it, after the SUB or FUNCTION line: comments
 between two procedures are moved into the next one.

 Do not end a comment of your own with "~": the formatter takes such lines
 for its own notes and drops them on the next run.
