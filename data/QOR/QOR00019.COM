 QORBASIC Help - The View Command                                      qor00019 

 View (Alt-V) formats the file named on the form exactly as Format does and
 shows the result on the screen, but leaves the file as it was: no backup is
 made and nothing is replaced.

 Use it to try an indentation or a style before you commit to it. The
 question that follows names the command:

       View Command Requested
     Is this the desired command?

 A view is also what you get when Format is chosen without a language
 assigned, and when the text of a Visual Basic for Windows file holds
 continued lines.

 Once View was chosen, Format asks about a view too until a question is
 answered No.
