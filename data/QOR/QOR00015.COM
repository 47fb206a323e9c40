 QORBASIC Help - The Inline Command                                    qor00015 

 A listing formatted with the Inline option (/I) carries its own request in
 its first line: a comment of ' QORBASIC, the file name, the indentation,
 the options and the language ("`" and its number), filled out with dashes
 and ending in "~".

 The next time, the program can take the request from there: on the command
 line write the file name and /I,

     QORBASIC MENU.BAS /I

 and the indentation and options recorded in the file are used. On the form,
 when a file name is entered, the recorded request is looked up and shown in
 the line " Inline Command: ", and the Inline command offers to use it.

 Only the lines at the top of the file are searched: the DECLARE lines that
 the programming environment writes there are passed over, any other line
 ends the search with "No Inline Command Found".
