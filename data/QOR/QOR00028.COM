 QORBASIC Help - How to Select Options                                 qor00028 

 The options of a request are set with the controls of the form:

   Check boxes      the Options column: click, or Tab to it and press the
                    Spacebar. An "X" marks an option that is on.
   Option buttons   the Display, Indent Style, Monitor and Pagenation
                    groups: exactly one button of a group is chosen. Click
                    it, or Tab into the group and use the arrow keys.
   Other Options    a check box that opens a menu of five more options

 Every change is written at once into the line "Current Command: " at the
 bottom, for example

     MENU.BAS 2 /DAPCZ `1

 which is exactly the request that Format will run. The option string can
 also come from the defaults, the file or the DOS command line (the option
 commands DefaUlt, Inline and DosOp).
