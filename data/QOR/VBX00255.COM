 QORBASIC Help - PDS V7 (Language 5)                                   vbx00255 

 The Professional Development System, version 7. Recorded as "`5".

 Its listings are formatted like QuickBasic listings. The larger programs
 that PDS is used for profit most from the documentation: page headers that
 name the procedure of each page, block labels to pair the ends of long
 blocks, and the include listing ("$") that prints the '$INCLUDE modules
 in place, stored as NAME.CLD while the source stays unchanged.

 Metacommands ('$INCLUDE:, '$DYNAMIC) are written at the left margin.
