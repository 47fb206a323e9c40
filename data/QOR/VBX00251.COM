 QORBASIC Help - VB/DOS V1 (Language 1)                                vbx00251 

 Visual Basic for DOS, version 1. Recorded as "`1". It is also the language
 of a command-line request that gives no indentation.

 Modules are formatted like QuickBasic code. Form files saved as text
 begin with the description of the form: the BEGIN and END lines of the
 form and its controls are indented one level for each BEGIN, their
 property lines under them. Under /D each control block is kept on one
 printed page when it fits, and with pagination the event code after the
 description starts again at page 1.

 Long statements are split with " _" under /D. A control type the program
 does not know is copied as it stands, and named in a message.
