 QORBASIC Help - Coding Hints                                          vbx00150 

 QORBASIC lays out any BASIC listing, but it rewards structured code: the
 clearer the blocks of a program, the more its layout and its checks tell
 you. The hints that follow are good practice for QuickBasic, QBasic, PDS
 and Visual Basic programs alike:

   - block IF instead of IF ... GOTO
   - SELECT CASE instead of chains of ELSEIF
   - DO ... LOOP with its condition where it belongs
   - SUBs and FUNCTIONs instead of GOSUB
   - one statement a line, and comments that stay with their code

 Answer Yes to the question that follows to read them.
