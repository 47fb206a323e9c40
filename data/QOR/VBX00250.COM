 QORBASIC Help - What the Language Means to the Program                vbx00250 

 The language chosen for a file changes three things:

   - the request records it: after the options stand a blank, "`" and
     the language number, in the Current Command, the listing header,
     SAME.BAT and the saved defaults (for example /DAPCZ `2)
   - without a language (Undefined) a Format from the form is only a view
   - VB/WIN V1 and VB/WIN V2 allow no continued lines: a line ending in
     "_" is reported, the run becomes a view, and long statements are not
     split into continued lines under /D

 Everything else is the same for all languages: the block statements, the
 styles, the documentation and the pages. Form files saved as text (.FRM)
 are recognised by their BEGIN ... END blocks, whatever the language.
