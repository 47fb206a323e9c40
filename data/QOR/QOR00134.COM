 QORBASIC Help - Other Languages                                       qor00134 

 The caption "Others" closes the Languages list. The list has room for more
 dialects, but this version defines only the seven shown: pressing the
 Language button steps through them and back to Undefined.

 A listing in another BASIC can be formatted under the language nearest to
 it:

   BASICA       for a BASIC with line numbers: numbered lines keep their
                numbers in a field of six characters at the left margin
   QuickBasic   for a structured BASIC with the same block statements
                (IF ... END IF, DO ... LOOP, SELECT CASE, SUB, FUNCTION)

 Keywords the program does not know are left as they are; only the block
 statements change the indentation.
