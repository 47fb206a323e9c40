 QORBASIC Help - Working Without a Mouse                               qor00008 

 Every part of the form can be reached from the keyboard:

   Tab, Shift-Tab   move from field to field: File Specification,
                    Indentation, Document/D, Format, the other check
                    boxes, the option groups, View and the Language button
   Arrow keys       choose a button inside an option group
   Spacebar         switch a check box on or off
   Enter            press the command that has the focus
   Alt + letter     press the command button with that highlighted letter

 The quick way through the form: type the file name and press Enter; type
 the indentation digit (the focus moves to Format by itself); press Enter.

 The captions of the form explain themselves when clicked. Without a mouse
 the same explanations are reached through the Manual Help menus, which
 come next.
