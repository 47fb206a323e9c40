 QORBASIC Help - The Languages                                         qor00137 

 The program formats the text of these BASIC dialects:

   VB/DOS V1    Visual Basic for DOS, version 1: modules and forms as text
   QuickBasic   QuickBasic, up to version 4.5
   DOS QBasic   the QBasic that comes with DOS
   VB/WIN V1    Visual Basic for Windows 1: modules and forms saved as text
   PDS V7       the Professional Development System, version 7
   BASICA       BASICA and DOS BASIC, with line numbers
   VB/WIN V2    Visual Basic for Windows 2: modules and forms saved as text

 The language is chosen with the Language button of the form. It is
 recorded with every request (the "`" and the number after the options),
 and the two VB/WIN languages change what the program allows. The pages
 that follow say what each language means to the program.
