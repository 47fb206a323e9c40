 QORBASIC Help - More Other Options (6 of 13): { Reduce Heading        vbx00032 

 The listing header is the framed block of comments at the top of the
 listing: the program, the file, the date and time of the formatting and the
 options used, eleven lines in all.

 With "{" only its top border line is written. Choose it for a listing you
 keep editing, where the header would only take space; the last line of the
 full header, which records the indentation and the options, is then left
 out as well.

 With Inline/I the first line records the request in any case.
