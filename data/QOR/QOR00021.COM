 QORBASIC Help - The DIR Command                                       qor00021 

 DIR (Alt-D) lists the files of a directory, page by page. A menu offers:

     1) DIR .\*.* /W/P      all files, several to a line
     2) DIR .\*.BAS /P      the BASIC listings
     3) DIR .\*.FRM /P      the forms
     4) DIR .\*.TXT /P      the text files

 Type 1 to 4, or type a path and file pattern of your own, such as
 C:\SOURCE\*.BAS, which is asked about as "DIR C:\SOURCE\*.BAS" before it is
 run. A single other letter, Q among them, lists nothing.

 The listing uses the tallest screen the display accepted when the form
 was loaded (25, 43 or 50 rows).
 Press a key at the end to return to the form.
