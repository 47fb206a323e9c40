 QORBASIC Help - Constraints (4 of 4): Limits                          vbx00079 

   Indentation      0 to 4 columns a level; levels are not limited
   Block labels     written on lines shorter than 70 characters that do
                    not end in "_"; numbers run to 999, then start at 1
   Nesting report   shows the first 58 characters of the statement and the
                    last 13 open blocks
   Line numbers     put back in a field of six characters at the margin
   Comments         up to 100 comment lines between two procedures are
                    moved into the next; more stay where they are
   Files            one file a request; names ending in .COM, .EXE or .OBJ
                    and files that look binary are refused
   Pages            55 to 170 lines; page numbers are not limited

 Physical lines are never joined: a statement continued with "_" keeps its
 lines, and a page break never splits it.
