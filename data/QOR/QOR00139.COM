 QORBASIC Help - No Language Assigned                                  qor00139 

 No language has been chosen for this file, so the run will be a view: the
 file is formatted and shown, but not replaced.

 To format and replace the file, answer No to the question that follows,
 press the Language button (Alt-L) until the dialect of the file shows in
 brackets, for example [QuickBasic], and choose Format again.

 The language matters: the text of Visual Basic for Windows, for example,
 may not hold continued lines, and the program checks for them only when
 it knows the language.
