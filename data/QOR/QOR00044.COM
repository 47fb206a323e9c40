 QORBASIC Help - None/Z                                                qor00044 

 None/Z writes no pages: no form feeds, no page headers and no trailer.
 Page break lines left by an earlier run are dropped, so None/Z also takes
 the pages out of a listing. The '# and '-@ lines you wrote are used up as
 well and do not reach the listing.

 Choose None/Z for a listing that stays on disk and is edited in the BASIC
 environment; choose a page length for a listing that goes to the printer.

 The nesting report always names page 1 when there are no pages.
