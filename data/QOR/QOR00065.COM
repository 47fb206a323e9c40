 QORBASIC Help - Display Colors: Labels and Continued Lines            qor00065 

   light cyan    the block labels of Document/D: '{1}, '(2), '[3], '<4>
   magenta       a statement continued with "_" and the lines that continue
                 it; a line longer than 80 columns is magenta as well, as a
                 hint that it will not print on one line

 The magenta lines are worth a look in a listing for Visual Basic for
 Windows: that language does not allow a line to be continued, and the
 program says so when the language is one of the VB/WIN ones.
