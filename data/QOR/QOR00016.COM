 QORBASIC Help - Using the Inline Command                              qor00016 

 On the form, the Inline command (Alt-I):

   - says "No Filename Specified" when File Specification is empty
   - says "No Inline Command Found" when the file records no request
   - otherwise asks "Use the Inline Command Line Below?" and, on Yes, takes
     the indentation digit and the option letters from the recorded request
     and sets the form from them

 A recorded request without any "/" sets the options /APC6: All Text,
 Tenvik, CGA and 66 lpp.

 The recorded line is a documentation line (it ends with "~"): every run
 drops it and writes it anew, so it always tells how the listing was last
 formatted. Keep the Inline box checked to go on recording it.
