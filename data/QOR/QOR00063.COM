 QORBASIC Help - Display Colors                                        qor00063 

 While the listing is shown during a run, its colour tells what kind of
 line you are looking at. The colours are those of the screen only: the
 listing file holds plain text.

 The pages that follow show the colours for

   - code and comments
   - block labels and continued lines
   - the program's notes and warnings
   - page breaks and included modules
   - keywords and names

 The form itself keeps its colours: cyan captions, yellow option marks, red
 File Specification field and a red help line at the bottom.
