 QORBASIC Help - Saving the Default Options                            qor00014 

 The Save command (Alt-S) asks "Save Options as Defaults ?" and, on Yes,
 writes the form's current option string and language to the file
 QORBASIC.OPT in the current directory, for example

     /DLAPCZ `1

 The line " Default Options: " of the form shows it at once, and every later
 showing of the form in this directory reads it again. DefaUlt (Alt-U) puts
 these options back on the form.

 Erase (Alt-E) empties QORBASIC.OPT without asking; the line then reads
 "None Defined".

 The first time the form is used in a directory the file does not exist: the
 program says "No QORBASIC.OPT in this directory." and creates it empty.
 Each directory therefore keeps defaults of its own.
