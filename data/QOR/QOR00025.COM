 QORBASIC Help - LowerCase/L                                           qor00025 

 With LowerCase checked every statement is turned to lower case before it is
 formatted, except what stands in string literals ("...") and comments:

     PRINT "Total:"; Total          becomes     print "Total:"; total

 The BASIC editors put their keywords back into capitals when the file is
 loaded again, so your own names keep the lower case while the keywords
 stand out.

 A line whose literal has no closing quote is not lowered past the quote;
 a warning line beginning with '<><> stands above it in the listing.
