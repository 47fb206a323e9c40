 QORBASIC Help - The Format Command                                    qor00022 

 Format (Alt-F, or Enter when it has the focus) runs the request put
 together on the form: the file, the indentation, the options and the
 language shown in the line "Current Command: ".

 It asks "Is this the desired command?" first. On Yes the file is read and
 formatted into a work file (NAME.@$@) while the listing runs over the
 screen. At the end the old file becomes NAME.BAK (an older .BAK is deleted)
 and the work file takes the name of the source.

 If the run is aborted, or a file error stops it, the source stays as it
 was. Without a file name Format shows help instead; without a language the
 run becomes a view.
