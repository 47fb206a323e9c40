 QORBASIC Help - Visual Basic for Windows Text                         vbx00000 

 The text of a Visual Basic for Windows module or form (languages VB/WIN V1
 and VB/WIN V2) cannot continue a statement on the next line: the
 underscore "_" at the end of a line is not a continuation mark there.

 A line ending in "_" was found, so this listing is only shown: the source
 file is not replaced at the end of the run, and no backup is made.

 Join the continued lines in the source, or choose another language for the
 file, and format it again.

 A form file can also hold a control type that the formatter does not know.
 Its lines are copied as they stand and formatting goes on; the control is
 named in the message shown before this screen.
