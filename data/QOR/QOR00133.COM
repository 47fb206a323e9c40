 QORBASIC Help - Using the Mouse                                       qor00133 

 With a mouse, click on the form:

   - a caption (a name in cyan, such as "Indentation Columns", "Document/D"
     or "Indent Style") to read the help about it
   - a check box or an option button to choose an option
   - a command button to run the command
   - the language name beside the Language button to choose the next
     language

 Captions that head a group ("Options", "Display", "Indent Style",
 "Monitor", "Pagenation") show all the pages of that group; the captions
 of single buttons show one page. The captions "Display Colors", "Coding
 Hints", "Program Constraints" and "Commands" lead to topics of their own.

 The question about the mouse comes back after this page; answer No to go
 on to the Manual Help menus, or Cancel to return to the form.
