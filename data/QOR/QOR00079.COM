 QORBASIC Help - End of These Pages                                    qor00079 

 That was the last page of this topic: there are no further pages to show.

 Press any key to return to where you were. The other topics are reached
 from the captions of the form, or with the Help command (Alt-H) and its
 Manual Help menus.
