 QORBASIC Help - The Language Button                                   qor00138 

 Once a file name has been entered, the form shows " Language " and a
 button "L" with the language in brackets, [Undefined] at first. Each press
 of the button (Alt-L), or a click on the name, steps to the next language:

   Undefined, VB/DOS V1, QuickBasic, DOS QBasic, VB/WIN V1, PDS V7,
   BASICA, VB/WIN V2, and back to Undefined

 The number of the language is added to the current command as "`" and the
 number, for example MENU.BAS 2 /DAPCZ `2 for QuickBasic, and is saved with
 the defaults. With Undefined the Format command only views the file: pick
 the language first to have the file replaced.
