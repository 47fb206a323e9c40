 QORBASIC Help - More Other Options (13 of 13): All Options            vbx00039 

   D document      U undocument    I inline        L lower case
   M minimize      X maximize      T trailers
   A all text      R routines      N no echo
   P Tenvik        S Classic       H Varnholt      B Brief     F As Found
   C CGA (25)      E EGA (43)      V VGA (50)
   Z no pages      6 55 lines      7 66 lines      8 77 lines   9 88 lines
   1 130 lines     2 170 lines
   * drop *NOTE    $ include (form only)           : colon comments
   { short header  } short page breaks
   O the DOS override: bring up the form

 The option string begins with "/", is one word, and is followed in
 recorded requests by a blank, "`" and the number of the language.
