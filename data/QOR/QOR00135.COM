 QORBASIC Help - How the Program Works (2 of 2)                        qor00135 

 When the last line has been read, the program

   1. writes the last-page trailer when the listing is paginated
   2. deletes the old backup NAME.BAK, renames the source to NAME.BAK and
      the work file to the source's name
   3. with View, deletes the work file instead, so nothing changes
   4. with the "$" option, stores the work file as the include listing
      NAME.CLD and leaves the source alone
   5. shows the help about moved comments or lower case, when either
      happened

 At no time is the source written while it is read: an abort, a full disk
 or any file error leaves either the old listing or the new one in place,
 never a half-written file. REPEAT.BAT and SAME.BAT are written so that the
 same request can be run again.
