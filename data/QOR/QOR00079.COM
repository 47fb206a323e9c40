 QORBASIC Help                                                         qor00079 

 The help page asked for is not part of this installation.

 The help screens are text files in the QOR folder that comes with the
 program (beside the executable in a build tree, or in the installed data
 directory). Set QORBASIC_HELP to a folder of your own to use another set.

 Press any key to go on with the program.
