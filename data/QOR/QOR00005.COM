 QORBASIC Help - The DOS Command Line (2 of 4): the Option Letters     qor00005 

 The option word begins with "/" and may hold these letters, in any order:

   D  document: block labels, notes, long lines split     U  undocument
   I  record this request in the first line (inline)      L  lower case
   M  minimize: no blank or border lines                  X  maximize
   T  trailers (recorded with the options)
   A  echo all text     R  echo the routine names only    N  no echo
   P S H B F  the indentation style, C E V  the monitor: they stand for
              the form's buttons and are recorded; on the command line they
              change nothing (the Tenvik layout, the screen as it is)
   Z  no pagination        6 7 8 9 1 2  paginate for a printer page
   :  colon option         *  leave out old *NOTE comments
   {  no listing header    }  short page break lines, no page headers

 Only the first option word is used: write /DL, not /D /L. A word without
 the slash gets one, after a warning. A character that is not an option
 letter is reported with the list of valid ones, and the program ends.
