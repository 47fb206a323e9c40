 QORBASIC Help - No Echo/N                                             qor00034 

 No Echo shows the program's title, "Processing" and the file name, and
 then one progress line for every 100 source lines read:

                                    Lines Read 100
                                    Lines Read 200

 Nothing else is shown and there is no pause after the statements: this is
 the fastest way to format a file, and the way to choose for a batch file
 of many requests. Questions the program must ask, about tabs inside
 statements for example, still come up.
