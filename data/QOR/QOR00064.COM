 QORBASIC Help - Display Colors: Code and Comments                     qor00064 

   grey          statements of code
   bright white  the words of code written with a capital letter: keywords,
                 and names you wrote in capitals
   green         comment lines, and trailing comments after a statement
   brown         heading comments, those beginning with '-- , '- , '= or
                 '*- , so that the sections of a program stand out

 A listing with its keywords in capitals and its own names in small letters
 reads best on this screen: the keywords stand out in white. LowerCase/L
 turns everything to small letters; the BASIC editors put the keywords back
 in capitals when the file is loaded.
