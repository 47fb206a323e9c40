 QORBASIC Help - More Other Options (4 of 13): Included Modules        vbx00030 

 Under "$" each '$INCLUDE: line is written in full, followed by

   '| Included Module Code for COMMON.BI
   '|   ... each line of the module, behind '|
   (an empty line)

 The module is looked for by the name between the quotes, from the current
 directory. When it cannot be opened the listing says
 "'| Included Module Code for COMMON.BI Not Available" and the run goes on.

 A module that was itself paginated is listed without its page lines. The
 pages are counted over the module's lines too, so the printed pages match
 the .CLD listing. Lines beginning with '| are dropped when a listing is
 read, so an include listing formatted again does not list a module twice.
