 QORBASIC Help - Documentation (5 of 10): a Nesting Report             qor00057 

 Here the END IF is missing, and the NEXT comes while the IF is open:

    FOR i = 1 TO 10
      IF i MOD 2 = 0 THEN
        PRINT i; "is even"
  '<>:~~~~ÿNesting Error Found on PAGE 1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
  '<>:ÿNesting Error Found on PAGE 1                                     ~
  '<>:ÿExpected END IF, ELSEIF or ELSE statement.                        ~
  '<>:ÿFound the following statement:                                    ~
  '<>:ÿNEXT I                                                            ~
  '<>:ÿStack:007010                                                      ~
  '<>:ÿ                                                                  ~
  '<>:~~~~ÿFurther Nesting Analysis Terminated ~~~~~~~~~~~~~~~~~~~~~~~~~~~
        NEXT i
      PRINT "done"

 "Stack:007010" lists the blocks still open, by their kind: 007 a FOR, 010
 an IF. Put in the missing END IF and format again: the report is a
 documentation line and goes away by itself.
