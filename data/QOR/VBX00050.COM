 QORBASIC Help - Lower Case                                            vbx00050 

 The listing was formatted with the /L option: every statement was turned to
 lower case outside its string literals and comments.

 When the listing is loaded into the programming environment again, keywords
 come back in their usual capitals, while your own names keep the lower case
 that the formatter gave them.

 String literals ("...") were not changed, so what the program prints stays
 the same. A literal without its closing quote is reported in the listing by
 a warning line beginning with '<><> so that nothing is lowered by mistake.

 The source before the change is kept in the .BAK file beside the listing.
