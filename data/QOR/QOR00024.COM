 QORBASIC Help - Inline/I                                              qor00024 

 With Inline checked the listing records its own request in its first line:

     ' QORBASIC MENU.BAS 2 /ID `1 ----------------------------------------~

 This line takes the place of the top border of the listing header. It
 holds the file name, the indentation, the options and the language, so
 that the next run can take them from the file itself: QORBASIC MENU.BAS /I
 on the command line, or the Inline command on the form.

 The line ends with "~", like every line the program writes for itself: the
 next run drops it and records the new request.
