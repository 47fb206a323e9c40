 QORBASIC Help - DOS Command Options                                   qor00017 

 The line "DOS Command Options: " shows the command line the program was
 started with, for example

     MENU.BAS 2 /OD

 The override /O in it brought up the form instead of formatting at once.
 The file name and the indentation were put in their fields; the option
 letters wait for the DosOp command (Alt-P), which asks "Use DOS Command
 Options" and then sets the form from the letters after the first "/".

 When the program was started without a command line the line is empty and
 DosOp answers " No DOS Options Provided".
