 QORBASIC Help - The Save and Erase Commands                           qor00020 

 Save (Alt-S) keeps the options now set on the form as the defaults of the
 current directory. It asks "Save Options as Defaults ?"; Yes writes them,
 with the language, to QORBASIC.OPT and sounds a short tone.

 Erase (Alt-E) forgets the defaults at once, without a question: the file
 keeps one empty line and the form shows "None Defined".

 The saved defaults are applied only when you ask for them with the DefaUlt
 command (Alt-U); the form always starts with its usual choices.
