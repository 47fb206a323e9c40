 QORBASIC Help - Aborting the Processing                               qor00023 

 While a file is formatted the bottom of the screen reads

   Press Spacebar to Stop or Start, + or - to Vary Speed, or Esc to Abort.

   Spacebar   stops the listing ("Stopped, Press Spacebar to Continue");
              any key goes on
   + / -      halve or double the pause after each statement; the bell
              sounds at the fastest and at the slowest speed
   Esc        asks "Abort Processing ?"

 Answering Yes ends the run at once: the work file is deleted and the source
 file is left exactly as it was, without a backup. Answering No goes on where
 the listing stopped.
