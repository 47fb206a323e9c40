 QORBASIC Help - Comments Moved and Long Statements                    qor00018 

 While documenting the listing (/D) the formatter writes block labels such as
 '{1}, '(2) or '[3] after the block statements that belong together. A
 trailing comment standing on such a statement is moved to a line of its own
 right after the statement, and the listing says so in a note above it:

     'Note: The comment on the next stmt was written following it.~

 Nothing of your comment is lost: its text is the same, only its place moved.
 Notes and border lines end with "~"; they are written anew on every run, and
 the next run drops the old ones before writing new ones.

 Statements longer than the line limit are split into continuation lines
 ending in "_". A CASE statement that long cannot always be split at a good
 place: look over the CASE lines the formatter had to split.

 To remove the notes from a listing, format it with the /U option; to leave
 the existing *NOTE lines out while reading, add the * option.
