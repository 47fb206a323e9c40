 QORBASIC Help - The Help Line                                         qor00038 

 The red line at the very bottom of the form is the help line. It always
 says what the control with the focus expects, for example

     Enter File Specification, then TAB to Continue. Or, Alt-H for Help.
     Use SPACEBAR to select and deselect option. TAB to Continue
     Use Tab or Shift-Tab or Alt-highlighted Keys

 Read it whenever you are not sure which key to press. When a question or
 a message is up, it tells which keys answer it.

 Some captions of the form put their explanation on the help line instead
 of a help screen: the four lines of commands at the bottom, for example.
