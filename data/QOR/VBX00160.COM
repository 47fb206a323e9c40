 QORBASIC Help - Coding Hint 10: Headings for the Sections             vbx00160 

 Mark the sections of a long program with heading comments. The formatter
 shows them in brown on the screen, prefers a page break before the '*-
 and '-- kinds, and boxes the '*- kind:

     '*- Reading the input file -------------*
     '*- one record a line, fields by commas

     '-- Printing the report
     '= Totals

 A program divided into sections, each a few procedures, is easier to
 read on paper than one long main module.
