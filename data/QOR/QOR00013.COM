 QORBASIC Help - The Option Commands and the Default Options           qor00013 

 Three commands fill in the whole form from an option string, so that a
 set of options need not be clicked together again:

   DefaUlt (Alt-U)  the options saved with Save, shown in the line
                    " Default Options: " at the bottom of the form
   Inline  (Alt-I)  the request recorded in the first line of the file
                    named in File Specification, shown in " Inline Command: "
   DosOp   (Alt-P)  the options given on the DOS command line, shown in
                    "DOS Command Options: "

 Each asks first, and then sets the check boxes, the option buttons and the
 language from the string. Letters that the string does not hold are set to
 the form's usual choice: All Text, Tenvik, CGA and 66 lpp.

 Default says " No Defaults Defined" when nothing has been saved (after
 Erase). When the defaults line is empty, the empty option string is used.
