 QORBASIC Help - Trailers/T                                            qor00029 

 Trailers/T is kept in the option string as "T", so that a request records
 whether trailers were wanted.

 The trailer itself comes with pagination. When the listing is divided into
 printer pages, its last page ends with

     '(Last Page)~
     '* QORBASIC Page Break ~

 so that a printed listing shows where it ends. With the "}" option (short
 page break lines) no trailer is written, and with pagination None/Z there
 are no pages and no trailer. Like every line ending in "~" the trailer is
 dropped and written anew by the next run.
