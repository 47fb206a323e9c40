 QORBASIC Help - The Command Buttons                                   qor00000 

 The buttons at the right and at the bottom of the form are its commands.
 Click one, or hold Alt and press its highlighted letter.

 Run a request             Format (Alt-F)  formats the file and replaces it
                           View   (Alt-V)  formats and shows, changes nothing
 Use an option string      DefaUlt (Alt-U) the saved default options
                           Inline (Alt-I)  the request recorded in the file
                           DosOp  (Alt-P)  the options typed on the DOS line
 Keep options              Save   (Alt-S)  saves the options as the defaults
                           Erase  (Alt-E)  forgets the saved defaults
 Other commands            DIR    (Alt-D)  lists files of a directory
                           Batch  (Alt-B)  explains batch files of requests
                           DOS    (Alt-O)  a DOS prompt; type EXIT to return
                           Help   (Alt-H)  the tutorial and the manual help
                           About  (Alt-A)  the maker and the program's logic
                           Quit   (Alt-Q)  ends the program
                           Nul    (Alt-N)  a safe place that does nothing

 A batch file is run by typing its name (ending in .BAT) in the File
 Specification field and choosing Format. The DOS command opens a prompt
 of its own: the program waits until you type EXIT there.
