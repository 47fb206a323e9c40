 QORBASIC Help - No File Specified                                     qor00051 

 Format and View need the name of a listing, and the File Specification
 field is empty.

 Type the name of the BASIC file into the field at the top of the form (the
 focus is there when the form comes up; Shift-Tab or a click brings it
 back), press Enter, and choose Format or View again.

 Not sure of the name? The DIR command (Alt-D) lists the BASIC files of the
 current directory: choose "2) DIR .\*.BAS /P" in its menu.
