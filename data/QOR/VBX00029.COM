 QORBASIC Help - More Other Options (3 of 13): $ Include Listing       vbx00029 

 A program may take modules in with the metacommand

     '$INCLUDE: 'COMMON.BI'

 With "$" the listing shows, after each such line, every line of the
 included file, turned into a comment and shown in white on green during
 the run. The result is a complete listing for printing, with the pages
 counted over the included lines as well.

 Such a listing is no longer the program's source. The source is therefore
 left as it is, and the listing is stored beside it under the same name
 with the extension .CLD (MENU.BAS gives MENU.CLD).

 "$" is set only with the Other Options menu of the form.
