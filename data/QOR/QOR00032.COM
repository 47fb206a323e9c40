 QORBASIC Help - All Text/A                                            qor00032 

 All Text shows every line of the new listing while it is written, between
 the program's title at the top and the key line at the bottom:

   Press Spacebar to Stop or Start, + or - to Vary Speed, or Esc to Abort.

 Under the key line stands the request being run. Code is shown in grey
 with its capitalised words bright, comments in green, block labels in light
 cyan, continued lines in magenta and the program's own notes in yellow.

 After each statement the program pauses briefly and listens to the keys,
 so you can read along, slow the listing down, or stop it. When a nesting
 error is found the listing waits a few seconds ("Wait....") so that the
 report can be read.
