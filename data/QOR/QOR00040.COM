 QORBASIC Help - The Documentation Feature                             qor00040 

 With Document/D the program writes documentation into the listing while it
 formats it. The pages that follow show each part as the program writes it:

   - the listing header at the top of the file
   - numbered block labels on matching block statements
   - the report of a nesting error
   - trailing comments of block statements moved to lines of their own
   - comments found between two procedures
   - statements split when they are too long
   - line labels and heading boxes

 Every line the program writes for itself begins with "'" and ends with "~".
 When the listing is formatted again those lines are dropped and written
 anew, so documentation never piles up, and your own comments are kept.
